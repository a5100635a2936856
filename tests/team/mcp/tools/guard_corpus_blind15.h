// Rows for the privacy guard, written before its readings of them: the writings of earlier rounds still open (short pair labels,
// an environment's heading over its accounts, network devices' community strings, function keys,
// a browser's copied cookies, a password announced past other words, a keystore in base64, a
// payment operator's CRC key), the misses of outside scanners' rule tests (a vendor's name as the
// only key, a passphrase of words, a bare UUID as an authorization, a Kubernetes Secret's data under
// keys that name nothing, JWK members among dummy ones, client id and secret pairs), and code whose
// identifiers, references, zeros, placeholders, hashed file names and package coordinates are no
// token. Written from the families' descriptions before the guard was changed for them.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

// Each row holds a label, an HTML text, the secret pieces found in that text, and a fragment of
// text with [⟨*⟩] where the value stood. The pieces need not be the whole value: the Java keystore
// row lists a run from its start and one from its end, and the passphrase rows list each word
// though one mark replaces them all. The fragment may cover one secret of several, as "admin /
// [⟨*⟩]" does for three, and shows what stays around the mark, such as quotes and a comma. Raw
// strings keep tabs, indentation and line breaks as data, so reformatting a row changes its
// sample.
inline constexpr PositiveRow blind15_positives_rows[] = {
        {R"g(short pair labels: U: and P:)g", R"g(<p>Konto testowe U: admin P: Qwerty123!</p>)g", {R"g(Qwerty123!)g"}, R"g(U: admin P: [⟨*⟩])g"},
        {R"g(short pair labels: U: and P: on a line of pre)g", R"g(<pre>router 10.1.1.1
U: serwis P: Rt9!kLmQ2x</pre>)g", {R"g(Rt9!kLmQ2x)g"}, R"g([⟨*⟩])g"},
        {R"g(short pair labels: u= p= after a host)g", R"g(<p>VPN: u=jkowal p=Vp9nXq2024!</p>)g", {R"g(Vp9nXq2024!)g"}, R"g([⟨*⟩])g"},
        {R"g(environment heading over indented pairs)g", R"g(<pre>STAGING
  admin / Stg9Adm2024x
  api / Stg9Api2024y
PROD
  admin / Prd9Adm2024z</pre>)g", {R"g(Stg9Adm2024x)g", R"g(Stg9Api2024y)g", R"g(Prd9Adm2024z)g"}, R"g(admin / [⟨*⟩])g"},
        {R"g(environment heading over pairs, br lines)g", R"g(<p>UAT<br>  tester / Uat9Tst2024q<br>  operator / Uat9Opr2024w</p>)g", {R"g(Uat9Tst2024q)g", R"g(Uat9Opr2024w)g"}, R"g(tester / [⟨*⟩])g"},
        {R"g(accounts in an ordered list)g", R"g(<p>Konta do testów:</p><ol><li>admin / Ol9Adm2024x</li><li>ksiegowa / Ol9Ksg2024y</li></ol>)g", {R"g(Ol9Adm2024x)g", R"g(Ol9Ksg2024y)g"}, R"g(admin / [⟨*⟩])g"},
        {R"g(SNMP community after a label)g", R"g(<p>SNMP community: Pub9Snmp2024x</p>)g", {R"g(Pub9Snmp2024x)g"}, R"g(SNMP community: [⟨*⟩])g"},
        {R"g(SNMP community string in prose)g", R"g(<p>Zmieniłem SNMP community string na Snm9Prv2024q na wszystkich switchach.</p>)g", {R"g(Snm9Prv2024q)g"}, R"g([⟨*⟩])g"},
        {R"g(radius-server key)g", R"g(<pre>radius-server host 10.0.0.5 auth-port 1812
radius-server key Rad9Key2024x</pre>)g", {R"g(Rad9Key2024x)g"}, R"g(radius-server key [⟨*⟩])g"},
        {R"g(function key header)g", R"g(<pre>curl -X POST -H "x-functions-key: aZ3kqP9xLmN2vB7wQ4rT8yU1iO6pE5sD0fGhJk==" https://shop-fn.example.net/api/Sync</pre>)g", {R"g(aZ3kqP9xLmN2vB7wQ4rT8yU1iO6pE5sD0fGhJk)g"}, R"g([⟨*⟩])g"},
        {R"g(function key in a URL's code parameter)g", R"g(<p>Endpoint: https://shop-fn.example.net/api/ExportOrders?code=Kq8ZmP3xLnB7vW2cT9rY4uI6oE1aS5dF0gHjQw==&amp;clientId=default</p>)g", {R"g(Kq8ZmP3xLnB7vW2cT9rY4uI6oE1aS5dF0gHjQw)g"}, R"g(code=[⟨*⟩])g"},
        {R"g(browser's copy as PowerShell cookie)g", R"g(<pre>$session = New-Object Microsoft.PowerShell.Commands.WebRequestSession
$session.Cookies.Add((New-Object System.Net.Cookie("PHPSESSID", "k8f2hq9m3n5p7r1t4v6x8z0b2d", "/", "shop.example.pl")))</pre>)g", {R"g(k8f2hq9m3n5p7r1t4v6x8z0b2d)g"}, R"g([⟨*⟩])g"},
        {R"g(browser's copy as PowerShell cookie, any name)g", R"g(<pre>$session.Cookies.Add((New-Object System.Net.Cookie("auth_sid", "Zx9Ck2Lm4Np6Qr8St0Uv", "/", "panel.example.pl")))</pre>)g", {R"g(Zx9Ck2Lm4Np6Qr8St0Uv)g"}, R"g([⟨*⟩])g"},
        {R"g(browser's cookies table copied as text)g", R"g(<pre>Name	Value	Domain	Path	Expires
PHPSESSID	q7w8e9r0t1y2u3i4o5p6a7s8d9	shop.example.pl	/	Session
lang	pl	shop.example.pl	/	2026-01-01</pre>)g", {R"g(q7w8e9r0t1y2u3i4o5p6a7s8d9)g"}, R"g([⟨*⟩])g"},
        {R"g(new password past other words and a colon)g", R"g(<p>Nowe hasło wysłałem SMS-em, ale na wszelki wypadek: Sms2024xPl</p>)g", {R"g(Sms2024xPl)g"}, R"g([⟨*⟩])g"},
        {R"g(new password past other words and a colon, English)g", R"g(<p>I sent the new password by text, but just in case: Txt9Case2024</p>)g", {R"g(Txt9Case2024)g"}, R"g([⟨*⟩])g"},
        {R"g(Java keystore in base64)g", R"g(<pre>keystore.jks.b64:
/u3+7QAAAAIAAAABAAAAAQAKc2VydmVyLWtleQAAAYxxAbCdEfGhIjKlMnOpQrStUvWxYz0123456789</pre>)g", {R"g(/u3+7QAAAAIAAAAB)g", R"g(UvWxYz0123456789)g"}, R"g([⟨*⟩])g"},
        {R"g(Java keystore in base64, a value of YAML)g", R"g(<pre>truststore: /u3+7QAAAAIAAAABAAAAAgAHcm9vdC1jYQAAAYxxZm9vYmFyYmF6cXV4cXV1eA==</pre>)g", {R"g(/u3+7QAAAAIAAAAB)g", R"g(YmF6cXV4cXV1eA)g"}, R"g([⟨*⟩])g"},
        {R"g(payment operator's CRC key in a PHP array)g", R"g(<pre>'przelewy24' => [
    'merchant_id' => 123456,
    'crc' => 'a1b2c3d4e5f60718',
],</pre>)g", {R"g(a1b2c3d4e5f60718)g"}, R"g('[⟨*⟩]',)g"},
        {R"g(payment operator's CRC key in a PHP assignment)g", R"g(<pre>$config['p24_crc'] = 'f3e2d1c0b9a89786';</pre>)g", {R"g(f3e2d1c0b9a89786)g"}, R"g([⟨*⟩])g"},
        {R"g(vendor's name as the only key)g", R"g(<pre>notifications:
  sendgrid: "Sg9xAbCdEfGhIjKlMnOp"</pre>)g", {R"g(Sg9xAbCdEfGhIjKlMnOp)g"}, R"g(sendgrid: "[⟨*⟩]")g"},
        {R"g(vendor's name as the only key)g", R"g(<pre>twilio: "Tw9aBcDeFgHiJkLmNoPq2024"</pre>)g", {R"g(Tw9aBcDeFgHiJkLmNoPq2024)g"}, R"g([⟨*⟩])g"},
        {R"g(vendor's name as the only key)g", R"g(<pre>integrations:
  pagerduty: 'u+Ab9Cd8Ef7Gh6Ij5Kl4'</pre>)g", {R"g(u+Ab9Cd8Ef7Gh6Ij5Kl4)g"}, R"g([⟨*⟩])g"},
        {R"g(passphrase of words after a password key)g", R"g(<pre>[database]
password = correct horse battery staple</pre>)g", {R"g(correct)g", R"g(horse)g", R"g(battery)g", R"g(staple)g"}, R"g(password = [⟨*⟩])g"},
        {R"g(passphrase of words after a password key)g", R"g(<pre>db_password: purple monkey dishwasher</pre>)g", {R"g(purple)g", R"g(monkey)g", R"g(dishwasher)g"}, R"g(db_password: [⟨*⟩])g"},
        {R"g(Authorization with a bare UUID)g", R"g(<pre>Authorization: 3f2b8c1e-9d4a-4e7b-8c2f-1a5d6e7f8091</pre>)g", {R"g(3f2b8c1e-9d4a)g", R"g(1a5d6e7f8091)g"}, R"g(Authorization: [⟨*⟩])g"},
        {R"g(Authorization with a bare UUID in curl)g", R"g(<p>curl -H 'Authorization: 7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6' https://api.example.pl/v1/orders</p>)g", {R"g(7d1e2f3a-4b5c)g", R"g(8192a3b4c5d6)g"}, R"g([⟨*⟩])g"},
        {R"g(Kubernetes Secret's data under keys that name nothing)g", R"g(<pre>apiVersion: v1
kind: Secret
metadata:
  name: app
type: Opaque
data:
  config: c3VwZXJzZWNyZXRwYXNzd29yZDEyMw==
  conn: cG9zdGdyZXM6Ly91OnBAaDo1NDMyL2Ri</pre>)g", {R"g(c3VwZXJzZWNyZXRw)g", R"g(cG9zdGdyZXM6Ly91)g"}, R"g(config: [⟨*⟩])g"},
        {R"g(Kubernetes Secret's stringData under a key that names nothing)g", R"g(<pre>kind: Secret
apiVersion: v1
stringData:
  main: Str9Data2024xQ</pre>)g", {R"g(Str9Data2024xQ)g"}, R"g(main: [⟨*⟩])g"},
        {R"g(unknown prefix alone on a line)g", R"g(<pre>zq_live_9fK2mQ7xLp4Rt8vN3bY6wZ1c</pre>)g", {R"g(9fK2mQ7xLp4Rt8vN3bY6wZ1c)g"}, R"g([⟨*⟩])g"},
        {R"g(JWK private members among dummy members)g", R"g(<pre>{"keys":[{"kty":"RSA","kid":"dummy","n":"xxx","e":"AQAB","d":"X9kLmN2pQrStUvWxYz0123456789AbCdEf","p":"Pq8rStUvWxYz0123AbCd"}]}</pre>)g", {R"g(X9kLmN2pQrStUvWxYz)g", R"g(Pq8rStUvWxYz0123AbCd)g"}, R"g([⟨*⟩])g"},
        {R"g(Salesforce client id and secret)g", R"g(<pre>SF_CONSUMER_KEY=3MVG9A2kN8Bx2ZnHk3Xy7Pq9Rt4Wz6Lm5Nv8Bc1Df3Gh7Jk2Lp4Qr6St8Uv0Wx2Yz
SF_CONSUMER_SECRET=8F2D1C3B5A7E9F0D2C4B6A8E0F1D3C5B7A9E1F3D5C7B9A0E2F4D6C8B0A2E4F6</pre>)g", {R"g(3MVG9A2kN8Bx2ZnHk3Xy)g", R"g(8F2D1C3B5A7E9F0D2C4B)g"}, R"g([⟨*⟩])g"},
        {R"g(Google client id and secret)g", R"g(<pre>{"web":{"client_id":"123456789012-abc9def8ghi7jkl6mno5pqr4stu3vwx2.apps.googleusercontent.com","client_secret":"GOCSPX-Ab9Cd8Ef7Gh6Ij5Kl4Mn3Op2Qr1"}}</pre>)g", {R"g(GOCSPX-Ab9Cd8Ef7)g"}, R"g([⟨*⟩])g"},
        {R"g(Google client secret in env)g", R"g(<pre>GOOGLE_CLIENT_ID=123456789012-abc9def8ghi7jkl6mno5pqr4stu3vwx2.apps.googleusercontent.com
GOOGLE_CLIENT_SECRET=Ab9Cd8Ef7Gh6Ij5Kl4Mn3Op2</pre>)g", {R"g(Ab9Cd8Ef7Gh6Ij5Kl4Mn3Op2)g"}, R"g([⟨*⟩])g"},
};
// The rows stay compile-time constants, and the vector is made when this is called and returned by
// value, so a caller has a container of its own. The whole array is passed without a count, so a
// row added above needs no change here, while a new array would need a function like this one.
// Labels repeat, as the three rows for a vendor's name as the only key show, so a label can't
// serve as a unique key into the result. Being inline, the function can sit in a header that
// several source files include.
inline std::vector<Positive> blind15_positives() { return owned(blind15_positives_rows); }

// These rows have just a label and a text, since there is no secret to list and no mark to expect.
// Many are near twins of a positive row and differ in the one thing that decides: a UUID after
// Request-Id instead of Authorization, data under kind ConfigMap instead of Secret, "deploy /
// rollback" under STAGING instead of "admin / Stg9Adm2024x", a cookies table with lang and theme
// but no PHPSESSID. Others put a telling key before a harmless value, such as password=0 or
// TOKEN=$(cat /run/secrets/token). When editing a row, keep that likeness, or it no longer tests
// the boundary.
inline constexpr LookalikeRow blind15_lookalikes_rows[] = {
        {R"g(selector of code)g", R"g(<pre>- (void)hf_setupConstraintsForSubviewsAnimated;</pre>)g"},
        {R"g(selector of code)g", R"g(<pre>@property (nonatomic) NSString *hf_accessTokenKeyForKeychainStore;</pre>)g"},
        {R"g(constant name)g", R"g(<pre>token = MAX_ACCESS_TOKEN_LIFETIME_SECONDS_DEFAULT</pre>)g"},
        {R"g(constant name)g", R"g(<pre>secret_key_base = SECRET_KEY_BASE_FROM_ENVIRONMENT</pre>)g"},
        {R"g(constant name)g", R"g(<pre>#define API_KEY_HEADER_NAME_FOR_INTERNAL_REQUESTS_ONLY "X-Api-Key"</pre>)g"},
        {R"g(shell references)g", R"g(<pre>password=$1:$2</pre>)g"},
        {R"g(shell references)g", R"g(<pre>AUTH_TOKEN="$1:$2"</pre>)g"},
        {R"g(shell references)g", R"g(<pre>export DB_PASSWORD=`vault kv get -field=password secret/db`</pre>)g"},
        {R"g(shell references)g", R"g(<pre>TOKEN=$(cat /run/secrets/token)</pre>)g"},
        {R"g(shell references)g", R"g(<pre>api_key="${API_KEY:?missing}"</pre>)g"},
        {R"g(a zero)g", R"g(<pre>Server=db;Database=shop;User Id=sa;Password=0;</pre>)g"},
        {R"g(a zero)g", R"g(<pre>ldap.bind.password=0</pre>)g"},
        {R"g(plain valueN words)g", R"g(<pre>secrets:
  password: value1
  token: value2
  api_key: value3</pre>)g"},
        {R"g(plain valueN words)g", R"g(<p>Przykład: key: value12</p>)g"},
        {R"g(file names with hashes)g", R"g(<pre>token_file: report_3f9a1c7b2e8d4f60a1b2c3d4e5f60718.pdf</pre>)g"},
        {R"g(file names with hashes)g", R"g(<p>Załącznik: backup_secret_9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08.tar.gz</p>)g"},
        {R"g(package coordinates)g", R"g(<pre>secret-manager: com.google.cloud:google-cloud-secretmanager:2.31.0</pre>)g"},
        {R"g(package coordinates)g", R"g(<pre>key = org.apache.commons:commons-lang3:3.14.0</pre>)g"},
        {R"g(package coordinates)g", R"g(<pre>implementation 'com.squareup.okhttp3:okhttp:4.12.0'</pre>)g"},
        {R"g(vendor's name over no value)g", R"g(<pre>sendgrid: enabled
twilio: "eu-west"</pre>)g"},
        {R"g(a UUID that authorizes nothing)g", R"g(<p>Request-Id: 3f2b8c1e-9d4a-4e7b-8c2f-1a5d6e7f8091</p>)g"},
        {R"g(a Secret's keys without data)g", R"g(<pre>kind: ConfigMap
data:
  config: production
  region: eu-central-1</pre>)g"},
        {R"g(a CRC that is a checksum)g", R"g(<p>CRC32: 1a2b3c4d</p>)g"},
        {R"g(environment names in prose)g", R"g(<pre>STAGING
  deploy / rollback
PROD
  read / write</pre>)g"},
        {R"g(an SNMP setting that is no string)g", R"g(<p>SNMP community: public (read-only, default)</p>)g"},
        {R"g(cookies table without a session)g", R"g(<pre>Name	Value	Domain	Path
lang	pl	shop.example.pl	/
theme	dark	shop.example.pl	/</pre>)g"},
};
// Lookalikes come through their own function and element type, apart from the positives, so a
// caller must fetch both lists to check both directions: that secrets are found and that plain
// text is left alone. A rule widened for one list should be tried against the other. For example,
// treating whatever follows "sendgrid:" as a key would satisfy the positive row with
// "Sg9xAbCdEfGhIjKlMnOp" but also catch "sendgrid: enabled" here. As above, the array goes in
// whole, so new rows are picked up without a change to this line.
inline std::vector<Lookalike> blind15_lookalikes() { return owned(blind15_lookalikes_rows); }

}  // namespace guard_corpus
