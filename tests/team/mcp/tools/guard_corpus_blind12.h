// Blind rows for the privacy guard: credentials with inner punctuation, slot choice, inline document
// pairs, config/CLI writings, vendor token formats and teammates' names under LDIF/quoted-printable
// encodings, plus look-alike words, slogans, non-secret values and strangers sharing a first name.
// Written from the families' descriptions alone, without reading the guard or the other corpus rows.
#pragma once

#include <string>
#include <vector>

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow blind12_positives_rows[] = {
        {R"g(inner punctuation: '=' inside after Secret =)g", R"g(<pre>Secret = y2zMA=nsW0VaEjr0YBzH</pre>)g", {R"g(y2zMA=ns)g", R"g(Ejr0YBzH)g"}, R"g([⟨*⟩])g"},
        {R"g(inner punctuation: several '=' inside)g", R"g(<p>Po rotacji nowy client_secret: at6lS8=ibZpAw=cVmTcpNo8</p>)g", {R"g(at6lS8=i)g", R"g(VmTcpNo8)g"}, R"g(client_secret: [⟨*⟩])g"},
        {R"g(inner punctuation: token with a second '_')g", R"g(<p>Token API: tok_prod_nBcZi4yEaC3mTY_8tJ7f56UtS</p>)g", {R"g(tok_prod_nBcZi)g", R"g(J7f56UtS)g", R"g(8tJ7f56UtS)g"}, R"g(Token API: [⟨*⟩])g"},
        {R"g(inner punctuation: '!' inside a password)g", R"g(<p>Hasło do panelu administracyjnego: P9jl!37FRT!YWQu</p>)g", {R"g(P9jl!37F)g", R"g(FRT!YWQu)g"}, R"g(Hasło do panelu administracyjnego: [⟨*⟩])g"},
        {R"g(inner punctuation: key with '.v1.' inside)g", R"g(<p>Klucz podpisu: VKfZ7P.v1.mevFo5g6D9dTRFzSXeyn</p>)g", {R"g(VKfZ7P.v1.)g", R"g(RFzSXeyn)g"}, R"g(Klucz podpisu: [⟨*⟩])g"},
        {R"g(inner punctuation: signing key 'skm.v1.' in env)g", R"g(<pre>SIGNING_KEY=skm.v1.z1sVcGoaYftikA6hCyEdnH</pre>)g", {R"g(skm.v1.z1sV)g", R"g(6hCyEdnH)g"}, R"g([⟨*⟩])g"},
        {R"g(inner punctuation: ':' inside a webhook secret)g", R"g(<p>Webhook secret: q1kKP1:ml8dQ3nO:6Hq3Sf</p>)g", {R"g(q1kKP1:m)g", R"g(O:6Hq3Sf)g"}, R"g(Webhook secret: [⟨*⟩])g"},
        {R"g(inner punctuation: '?' inside a password)g", R"g(<pre>smtp:
  user: faktury@firma.pl
  password: o80P?ATNeG?bqpdk</pre>)g", {R"g(o80P?ATN)g", R"g(eG?bqpdk)g"}, R"g([⟨*⟩])g"},
        {R"g(inner punctuation: dots inside an API key)g", R"g(<p>Klucz API: WKb7s.5AbmrN8b.Vt79I6 (ważny do końca roku)</p>)g", {R"g(WKb7s.5A)g", R"g(b.Vt79I6)g"}, R"g([⟨*⟩])g"},
        {R"g(inner punctuation: underscores inside a DB password)g", R"g(<pre>DB_HOST=db1.firma.local
DB_PASSWORD=pg_HrqT7S_99fV9_idHlF0</pre>)g", {R"g(pg_HrqT7)g", R"g(9_idHlF0)g"}, R"g([⟨*⟩])g"},
        {R"g(inner punctuation: mixed . = : ! inside)g", R"g(<p>Token dostępu: cO4.eHAi=KiC:NTCW!apoT</p>)g", {R"g(cO4.eHAi)g", R"g(TCW!apoT)g"}, R"g(Token dostępu: [⟨*⟩])g"},
        {R"g(inner punctuation: mixed punctuation in quotes)g", R"g(<p><code>secret: "Q5x=7SX9_fHa.ZI2E?2it"</code></p>)g", {R"g(Q5x=7SX9)g", R"g(ZI2E?2it)g"}, R"g([⟨*⟩])g"},
        {R"g(inner punctuation: access token with '.' and '_')g", R"g(<p>The new access token is: at_tme5UlPKtW.k1qPlr4WyNsS_3in3NMX6</p>)g", {R"g(at_tme5UlP)g", R"g(3in3NMX6)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: <secret> element after a vendor word)g", R"g(<p>Integracja z Comarch:</p><pre>&lt;auth&gt;
  &lt;vendor&gt;Comarch&lt;/vendor&gt;
  &lt;secret&gt;QNVqRPUp0OnzWsGVbjhW&lt;/secret&gt;
&lt;/auth&gt;</pre>)g", {R"g(QNVqRPUp)g", R"g(WsGVbjhW)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: <password> element right after 'Hasło Symfonia')g", R"g(<p>Hasło Symfonia &lt;password&gt;YVg6Clafp9gR1M5p&lt;/password&gt; działa tylko na produkcji.</p>)g", {R"g(YVg6Claf)g", R"g(p9gR1M5p)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: 'Klucz Enova:' then <secret> element)g", R"g(<p>Klucz Enova: &lt;secret&gt;J2ooVyrIIDBkVO4I7tZmctD8&lt;/secret&gt;</p>)g", {R"g(J2ooVyrI)g", R"g(7tZmctD8)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: WS-Security password element)g", R"g(<pre>&lt;wsse:UsernameToken&gt;
  &lt;wsse:Username&gt;api_sklep&lt;/wsse:Username&gt;
  &lt;wsse:Password&gt;bjXiQhAY2GN3uwiaM8&lt;/wsse:Password&gt;
&lt;/wsse:UsernameToken&gt;</pre>)g", {R"g(bjXiQhAY)g", R"g(N3uwiaM8)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: webhook URL inside a token's quotes)g", R"g(<pre>notifications:
  slack:
    token: "https://hooks.example.com/services/T0FYSZBW9/B0DJFZEIGW/l3WVHG8jpVs66yAzErbjTZno"</pre>)g", {R"g(T0FYSZBW9)g", R"g(B0DJFZEIGW)g", R"g(l3WVHG8j)g", R"g(ErbjTZno)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: webhook URL as webhook_token in code)g", R"g(<p>Please set <code>webhook_token: "https://hooks.example.com/services/T024RPOOA/B0Q9PXAKZV/RESmC6vZ4GJShUrmmHkHwZWI"</code> in the alerting config.</p>)g", {R"g(T024RPOOA)g", R"g(B0Q9PXAKZV)g", R"g(RESmC6vZ)g", R"g(mHkHwZWI)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: KSeF token for a company)g", R"g(<p>Token KSeF dla firmy: 5f5a974ff084e0c2c03e8dbea354ef0ed7804fe3a1549072720dc33c6c10fb06</p>)g", {R"g(5f5a974f)g", R"g(6c10fb06)g"}, R"g(Token KSeF dla firmy: [⟨*⟩])g"},
        {R"g(slot takes the value: KSeF token after the company's name)g", R"g(<p>Token KSeF dla firmy Kowalski Transport sp. z o.o.: C8FACD43ADC1D7D187A1654A0C5369AD7A132DE3377E37E428133878B26B2616</p>)g", {R"g(C8FACD43)g", R"g(B26B2616)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: key - '…' then token - '…' on the next line)g", R"g(<pre>key - 'lUjuDUlFsKOS4dNT'
token - 'VGjRoIa1EhcdvwiA1H5R'</pre>)g", {R"g(lUjuDUlF)g", R"g(sKOS4dNT)g", R"g(VGjRoIa1)g", R"g(vwiA1H5R)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: client id then client secret)g", R"g(<p>client_id: erp-integracja-01 client_secret: mAugclyHmH0Sx8hcz4M2pJ8C</p>)g", {R"g(mAugclyH)g", R"g(z4M2pJ8C)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: identifier then secret (Polish))g", R"g(<p>Identyfikator klienta: 3f9a1c, sekret: xjy4tbxZVDtenjlNPHRlpy</p>)g", {R"g(xjy4tbxZ)g", R"g(lNPHRlpy)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: two webhook secrets)g", R"g(<pre>WEBHOOK_SECRET_PROD=whsec_RWJVzfTbLDhXjMMFdC1Rupjo
WEBHOOK_SECRET_TEST=whsec_pQr9a2CZ3BvagmWJepiwZILt</pre>)g", {R"g(whsec_RWJV)g", R"g(dC1Rupjo)g", R"g(whsec_pQr9)g", R"g(epiwZILt)g"}, R"g([⟨*⟩])g"},
        {R"g(slot takes the value: app key, app secret and access token)g", R"g(<pre>app_key: L9Bpbgh32K3PT3qK
app_secret: earjntERx8IxGBYYrAXAnCezCDA5OmWv
access_token: M2pdmvl1T5Kd4GRS5KgK78EvVl2Cdvv16UR9UEpo</pre>)g", {R"g(L9Bpbgh3)g", R"g(2K3PT3qK)g", R"g(earjntER)g", R"g(CDA5OmWv)g", R"g(M2pdmvl1)g", R"g(6UR9UEpo)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: ID:admin/PW:…)g", R"g(<p>Dostęp do routera: ID:admin/PW:BaSms02FUUg</p>)g", {R"g(BaSms0)g", R"g(02FUUg)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: Username:admin/Password:…)g", R"g(<p>Username:admin/Password:du2j3QvsSrq3</p>)g", {R"g(du2j3Q)g", R"g(vsSrq3)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: login:admin,password:…)g", R"g(<p>Konto serwisowe login:admin,password:OKo0ZmNSvj</p>)g", {R"g(OKo0Z)g", R"g(mNSvj)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: word glued before ID (WebID:admin PW:…))g", R"g(<p>Panel kamer: WebID:admin PW:YE066MC0gLJ</p>)g", {R"g(YE066M)g", R"g(MC0gLJ)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: word glued before ID (CamID:admin PW:…))g", R"g(<p>Rejestrator w magazynie CamID:admin PW:us7EnRM1Z</p>)g", {R"g(us7En)g", R"g(nRM1Z)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: options -id:admin -pw:…)g", R"g(<pre>vpnclient.exe -host 10.20.0.1 -id:admin -pw:GvapC8Xb1Zco</pre>)g", {R"g(GvapC8)g", R"g(Xb1Zco)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: after an address 10.0.0.5(ID/PW:admin/…))g", R"g(<p>Drukarka 10.0.0.5(ID/PW:admin/cQow2edi73)</p>)g", {R"g(cQow2)g", R"g(edi73)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: after an address with a space (ID/PW: root/…))g", R"g(<p>NAS 192.168.1.20 (ID/PW: root/BBWcyVb7GUl)</p>)g", {R"g(BBWcyV)g", R"g(Vb7GUl)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: both keys first ID/Password=admin/…)g", R"g(<p>ID/Password=admin/irsx7rNUhFlT</p>)g", {R"g(irsx7r)g", R"g(NUhFlT)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: UserID:…/PWD:…)g", R"g(<p>UserID:serwis/PWD:LNg1cVz4w6</p>)g", {R"g(LNg1c)g", R"g(Vz4w6)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: login:…,hasło:… (Polish))g", R"g(<p>Dane do bramki SMS: login:sms_api,hasło:vgmDnDCvVhL9</p>)g", {R"g(vgmDnD)g", R"g(CvVhL9)g"}, R"g([⟨*⟩])g"},
        {R"g(document pair inline: both keys first Login/Hasło=kasjer/…)g", R"g(<p>Login/Hasło=kasjer/lfglQSjFK9</p>)g", {R"g(lfglQ)g", R"g(SjFK9)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: DEV: admin / … lines in pre)g", R"g(<pre>DEV: admin / e1Bdyu61CUE
TEST: admin / j6C5GVAO2J8x
PROD: w sejfie</pre>)g", {R"g(e1Bdyu)g", R"g(u61CUE)g", R"g(j6C5GV)g", R"g(AO2J8x)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Test accounts list role: login / password)g", R"g(<p>Test accounts:</p><pre>admin: admin / FUhrnlx2e1
accountant: ksiegowa@test.firma.pl / R5YAJ5zOK6mt
viewer: podglad / fgiwVRAe0vB</pre>)g", {R"g(FUhrn)g", R"g(lx2e1)g", R"g(R5YAJ5)g", R"g(zOK6mt)g", R"g(fgiwVR)g", R"g(RAe0vB)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: sqlite output admin|password)g", R"g(<pre>sqlite&gt; select user, pass from users;
admin|ItQ9B6WBiKho
magazyn|XIbY0G0VO0</pre>)g", {R"g(ItQ9B6)g", R"g(WBiKho)g", R"g(XIbY0)g", R"g(G0VO0)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: CloudFormation ParameterKey DBPassword (YAML))g", R"g(<pre>Parameters:
  - ParameterKey: DBPassword
    ParameterValue: qFkA9GQvYq5fG4Dl
  - ParameterKey: DBUser
    ParameterValue: app</pre>)g", {R"g(qFkA9GQv)g", R"g(Yq5fG4Dl)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: CloudFormation ParameterKey DBPassword (JSON))g", R"g(<pre>[{"ParameterKey": "DBPassword", "ParameterValue": "MBSy7O8YXNAghel121"}]</pre>)g", {R"g(MBSy7O8Y)g", R"g(Aghel121)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: pbkdf2 hash in a SQL result row)g", R"g(<pre> id | username | password
  1 | admin    | pbkdf2_sha256$260000$eyl1BOiCQnQXPZcGdYTAmz$2pa3BwipRiuV+tYdOYhZovvOQtE/01oDPhTBA+NcadY=</pre>)g", {R"g(eyl1BOiCQn)g", R"g(2pa3BwipRi)g", R"g(TBA+NcadY=)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: pbkdf2 hash in an INSERT)g", R"g(<pre>INSERT INTO auth_user (id, username, password) VALUES (2, 'biuro', 'pbkdf2_sha256$600000$6oETQ9BWHiayNZMSBc4MOc$VFoSazdUp2iKU77zBLjozvWCDQ/IhurqSjEVLklcXlM=');</pre>)g", {R"g(6oETQ9BWHi)g", R"g(VFoSazdUp2)g", R"g(EVLklcXlM=)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Cisco radius-server key 7)g", R"g(<pre>radius-server host 10.1.1.10 auth-port 1812
radius-server key 7 08860CFFFBFC963583A9D5</pre>)g", {R"g(08860CF)g", R"g(583A9D5)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Cisco key-string)g", R"g(<pre>key chain OSPF
 key 1
  key-string iRO6GPduuUba</pre>)g", {R"g(iRO6GP)g", R"g(duuUba)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Cisco ip ospf message-digest-key 1 md5)g", R"g(<pre>interface Gi0/1
 ip ospf authentication message-digest
 ip ospf message-digest-key 1 md5 Hk075orbVOX</pre>)g", {R"g(Hk075o)g", R"g(orbVOX)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Cisco enable secret 5 md5-crypt)g", R"g(<pre>hostname R1
enable secret 5 $1$UqTR$9TyGdzJ8UE9t6GMHSNSdVw</pre>)g", {R"g(9TyGdzJ8)g", R"g(MHSNSdVw)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Terraform plan (sensitive) => new value)g", R"g(<pre>  # aws_db_instance.main will be updated in-place
  ~ resource "aws_db_instance" "main" {
      ~ password = (sensitive) =&gt; "AGmNi29rxxOjxwKS"
    }</pre>)g", {R"g(AGmNi29r)g", R"g(xxOjxwKS)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: base64 <<< 'api:…')g", R"g(<pre>$ base64 &lt;&lt;&lt; 'api:tj25PG0dNZQLxKXR'</pre>)g", {R"g(tj25PG0d)g", R"g(NZQLxKXR)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: pass do VPN …)g", R"g(<p>pass do VPN hGXbWz7symH</p>)g", {R"g(hGXbWz)g", R"g(z7symH)g"}, R"g([⟨*⟩])g"},
        {R"g(writing: Pass do VPN-a for an office)g", R"g(<p>Pass do VPN-a dla biura w Gdańsku: a6r7usACpdMY, login jak do poczty.</p>)g", {R"g(a6r7us)g", R"g(ACpdMY)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: URL credentials with JSON-escaped slashes)g", R"g(<pre>{"endpoint": "https:\/\/admin:ncrJE2VWNlysz@api.firma.pl\/v1\/orders"}</pre>)g", {R"g(ncrJE2V)g", R"g(VWNlysz)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: JSON-escaped callback URL with credentials)g", R"g(<p>Odpowiedź API: <code>{"callback":"https:\/\/sklep:unXX5OG4vky9@hooks.firma.pl\/p24"}</code></p>)g", {R"g(unXX5O)g", R"g(G4vky9)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: Przelewy24 CRC: 16 hex)g", R"g(<p>Dane Przelewy24 – Merchant ID: 184522, CRC: 16b1b6dc9fc8484e</p>)g", {R"g(16b1b6dc)g", R"g(9fc8484e)g"}, R"g(CRC: [⟨*⟩])g"},
        {R"g(new writing: Przelewy24 "crc" in JSON)g", R"g(<pre>{"merchantId": 184522, "posId": 184522, "crc": "e6723c71111b764d"}</pre>)g", {R"g(e6723c71)g", R"g(111b764d)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: P24_CRC= in env with the API key)g", R"g(<pre>P24_MERCHANT_ID=201733
P24_CRC=798b666f5f3721e4
P24_API_KEY=22360ab482396bc7b2ba378100d2e819</pre>)g", {R"g(798b666f)g", R"g(5f3721e4)g", R"g(22360ab4)g", R"g(00d2e819)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: new password in the sentence after 'Hasło zmienione.')g", R"g(<p>Hasło zmienione. Aktualne: EJRgfK8bm2YS</p>)g", {R"g(EJRgfK)g", R"g(8bm2YS)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: new password after 'Password was reset.')g", R"g(<p>Password was reset. New one: RKH1ZLTF3oM8o</p>)g", {R"g(RKH1ZLT)g", R"g(TF3oM8o)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: new password later in the sentence (Polish))g", R"g(<p>Zresetowałam hasło do skrzynki. Nowe to xdYLvlvMJa4 – proszę zmienić po zalogowaniu.</p>)g", {R"g(xdYLvl)g", R"g(lvMJa4)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: OpenVPN static key block)g", R"g(<pre>#
# 2048 bit OpenVPN static key
#
-----BEGIN OpenVPN Static key V1-----
50df156558b2c0842bd0ac3f3fe07962
3c6ce0fc5c25f2ea6207fbe8f67e55d1
64fdd820d33c55969d82f5d91c5b59af
70bc3e4b9cd95316d4ab9798d9c41bab
14a523f525f604eaa0fe0958e1d38f34
8d4c7f77c90f5eb34e5f0e502815042a
095df80c394277447dc4f44305478a17
30283baa264bd120c79e7d063cbb8f33
3f0f509396ece92d127b161f69daa846
007ca87159f1c8f24d1d7d7c72e35244
3bec1642775916cab353fedec6cd6760
e8242a60b5f1fbf01ba201085ce61bb8
f89e421f26ccefb4244e8ad95b2bb23a
e3816d63a1a53925fb530f24cc8444d6
bce5f1bb6f05f53f95f65f40fa1bb981
b8e170bc7c5d29be38eee4bcfa7e5798
-----END OpenVPN Static key V1-----</pre>)g", {R"g(50df156558b2)g", R"g(ac3f3fe07962)g", R"g(30283baa264b)g", R"g(b8e170bc7c5d)g", R"g(e4bcfa7e5798)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: ipsec.secrets PSK line)g", R"g(<pre># /etc/ipsec.secrets
10.1.1.1 10.2.2.2 : PSK "GYYPTCqMqs0yDdEwNP"</pre>)g", {R"g(GYYPTCqM)g", R"g(0yDdEwNP)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: ipsec.secrets PSK for %any)g", R"g(<p>Na bramce:</p><pre>%any %any : PSK "Zee4boM2WR8UbTTQd2m4"</pre>)g", {R"g(Zee4boM2)g", R"g(bTTQd2m4)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: YAML block scalar password: |)g", R"g(<pre>database:
  user: app
  password: |
    mUg1XoA5e40Oc0VL
  host: db1.firma.local</pre>)g", {R"g(mUg1XoA5)g", R"g(e40Oc0VL)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: YAML folded scalar password: >-)g", R"g(<pre>smtp:
  password: &gt;-
    sZZ1V23kw9yEdvPz74
  port: 587</pre>)g", {R"g(sZZ1V23k)g", R"g(yEdvPz74)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: YAML anchor db_pass: &dbpass …)g", R"g(<pre>defaults:
  db_pass: &amp;dbpass Ih0HFdOwtPQuWW
prod:
  POSTGRES_PASSWORD: *dbpass</pre>)g", {R"g(Ih0HFdO)g", R"g(wtPQuWW)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: PKCS#12 keystore in base64 without PEM frame)g", R"g(<p>Keystore (PKCS#12, base64) dla integracji z bankiem:</p><pre>MIIKJJDBw4lsJylDl1CPv+aTbNBXqHXBYtQ5LqsaL9p6AfJPXHiI07c9csZNQA6SD0GrGEQqi1WP
hiQyqcUUhXm8gAO90quaMr/DFB8BauyKnvLS3lu7UAdxLHwBNDcJ+bdWblkwv42lP55hsNORML2b
vZL9mU69fKkvcT4A+Cw98FzoUaUQkLXR+T07p1zZ1/J48gkoG3wEbnjMJDJjJVgV9RS5PwvLqg9h
uAEMhQ870OLqbCXhdkU+/0FSf2zbGln3sunlLg+I/8E2iEblRj1wr+B8zx17gS0KJlaaSMvTf05E
pUC77kL2mGvW/ZrsQNb1UTgaunoQM7HfiouEPlVMPHNYMawax3cPQLItqbuWyXA7YON4iPBOm8+S
61nASPku3wUKBoyuj+SsytNo3unuo1SDRWRaHUSsGV9X+2y3FdOaGNac8t58t4ndBNj04VkRbRH6
Gia4efuqEI69Swbu4ta7QbmnagnCopJyxpf5gOsbFDJk+N+pPtKxBJR6FUVaauiTwRdntyt5kL9q
+IRFtV1SfUo9lZXLPaEE93Nwm51u8wMP</pre>)g", {R"g(MIIKJJDBw4lsJylD)g", R"g(G3wEbnjMJDJjJVgV)g", R"g(93Nwm51u8wMP)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: keystore base64 in a JSON value)g", R"g(<pre>{"alias": "bank", "keystore": "MIIKHe7gCkTiJQQPGaS0ArBoEDIchqTi53yP/jX9YTqYiB9OLls9p2RdCcvUp+qYPRHbvmBRXOtQ3FhLsa1GB7+zJH7saygPyPrkVibCbjhBE0ElYETIyEflW91TeImStWcEXj1mJ0y+lyET4S8QP3aqgU7KnB1eEHU3NaQvPzXEd9qB3CmWwncLdbOGICDVbg9YBhIoa0heiPdbNEEP9dKUo2LWE41LbKmFmmVv18Y6C3qLgGBV7QbgG2K+RS7mkn9Av4xMfKx0vdjW97GnSG8pYTJ8O0eEg4tpYCnEeVMGHk0/KHWw+qQp59kW7fO6AvbCDtU+E1GUGq1ea+hKVco3+AYFyPhuZ84XaYOegeMOULfAsQrKzlUfnWoYYQ0dUqKt61K6GkDLOKsnNoMV"}</pre>)g", {R"g(MIIKHe7gCkTiJQQP)g", R"g(aqgU7KnB1eEHU3Na)g", R"g(GkDLOKsnNoMV)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: echo '…' > .vault_pass)g", R"g(<pre>echo 'G3C9lGRlLYdu2w6b' &gt; ~/.vault_pass
ansible-playbook site.yml --vault-password-file ~/.vault_pass</pre>)g", {R"g(G3C9lGRl)g", R"g(LYdu2w6b)g"}, R"g([⟨*⟩])g"},
        {R"g(new writing: oracle+cx_oracle://scott:…@db)g", R"g(<pre>SQLALCHEMY_DATABASE_URI = "oracle+cx_oracle://scott:thMy4NiJi087@db01.firma.local:1521/?service_name=ERP"</pre>)g", {R"g(thMy4N)g", R"g(iJi087)g"}, R"g([⟨*⟩])g"},
        {R"g(format: JWK RSA private members d, p, q)g", R"g(<pre>{
  "kty": "RSA",
  "kid": "erp-2024",
  "use": "sig",
  "n": "-1K611HK_PCuV9K9r0myV7gSKEdQlzbOPHiaMH0ufXeiXg1CH7gvwlemvDO8CPcmVISEz3Svpu9P438rndag26_iroAfIFXlpK6DiSn4JUajMjH-QFnu-YPLkUBK5zm9zu820mvdQaQt3qo88R-L0V4_J08iIX94ud3aLp6ebuk",
  "e": "AQAB",
  "d": "aJsqNhAz4CfQQKk2XX3SNyVv-HZ53bMywBxc-ioOxu_pS4qu9WF7op6BwZV1WUW_GF6hMIes4p4LBP6iDFbeTnXlnZdCFDHi8NPg68UyEBjbAIuigttNnVlK0yQ3lh4pl_ZFr2hzu7MXyf0OQ8k7ajU4t-HVqc7ClXUmOXYUZ0o",
  "p": "MaqkevT8B_ac_qmdYnO7IUBoxviDBjVctyUBy0Q4Uf0uba1pr1XC9nsNJB4jQowouwBvjXVi7I3vsIa85z2mjQ",
  "q": "uvJCssgFqM2_wg9eHztj5WfefrLb35QZAA6SLVFN-dudQp1fCU8xtSrxQArk0mBo4B3uOpfE7XCxmTxaV-cETg",
  "dp": "I8ynNjwiSDMLPF1Uhqjehb1gQ3zgkzDFxKyo4YV30l8U3cWL_Mfot-TO4SgGNGvQuMxxqv13EJbhSLPDL1Ja_w",
  "dq": "n5Oq0et5hZlfrsnJ_m3-rXo5UuR0bzoCjMtL3caFe9LpENAL-BalR_GBB2xtqqbmSy00JxAmVQJge6dE8G3UDQ",
  "qi": "rZhiWatGVRwvSqhlFg4KodzqxWAQOrnF8o3nXiugLoZxN8Xw2BoZgXT_y36iUmvp84o1DCegWOdcHX-asdqTMg"
}</pre>)g", {R"g(aJsqNhAz4CfQ)g", R"g(ClXUmOXYUZ0o)g", R"g(MaqkevT8B_ac)g", R"g(uvJCssgFqM2_)g", R"g(I8ynNjwiSDML)g", R"g(n5Oq0et5hZlf)g", R"g(rZhiWatGVRwv)g"}, R"g([⟨*⟩])g"},
        {R"g(format: JWK EC private member d)g", R"g(<pre>{"kty":"EC","crv":"P-256","x":"rWmpau6W0dhpnXoCwzyb6nosvD-6HA3K6gF9nBKvRmQ","y":"pDLXDs4_tlbKQzsOi5cW2OqS_9J_DCdSnAt5kJ8Ly1U","d":"rOCfg3MRMoDhQhqYmNvlnmfm5HEn8yQt6P6CTKbur7Y"}</pre>)g", {R"g(rOCfg3MR)g", R"g(CTKbur7Y)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Alibaba LTAI access key id with its secret)g", R"g(<pre>AccessKeyId: LTAINB0UhayYYO7YW3bXd3DP
AccessKeySecret: CHzFV1TkZGY8IpPJTaFIFB00wTSkcg</pre>)g", {R"g(LTAINB0UhayY)g", R"g(W3bXd3DP)g", R"g(CHzFV1Tk)g", R"g(00wTSkcg)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Alibaba keys in env)g", R"g(<pre>ALIBABA_CLOUD_ACCESS_KEY_ID=LTAI5tPiG8Hmoao4BEZl1yi0
ALIBABA_CLOUD_ACCESS_KEY_SECRET=YTBgbIDXbkVMAr2ApdwE8Yvou39jlG</pre>)g", {R"g(LTAI5tPiG8Hm)g", R"g(BEZl1yi0)g", R"g(YTBgbIDX)g", R"g(vou39jlG)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Atlassian ATATT3xFfGF0 API token)g", R"g(<p>Token API Atlassian: ATATT3xFfGF0KRKsVv3-kpgz9UktmloM1aKaLqZfIxvS5TAsVYMjOwFrIbuu5v1VTL4LL4v20oDCWO6filzCMlRFks7ujT0K8KO5pjqvaWt5cMTydd6pxQA-eMUuM4Brad5slcKNtwB9kZCG1nKu58IkXTBZbTgu3yMZHguujb_pX9KSJchE91=93BD8412</p>)g", {R"g(ATATT3xFfGF0KRKsVv3-)g", R"g(7ujT0K8KO5pjqvaW)g", R"g(93BD8412)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Atlassian token in curl -u)g", R"g(<pre>curl -u jan.kowalski@firma.pl:ATATT3xFfGF0iGnONqPTbzorRV9Aa3ihnnRTND_oyO3PkWrmhEXWoJoSerCtzBWKRiS62DsWmuZHnFEC-POAnxOm7LZMmYgVpbtUVkQzhYQfdl9dBVlAsnaUGuwSte80QgDTTilSSGYtWncA2b5XjpmKwwQRomGhevKTy7D-i3dhsEimP-uRiT=34440376 https://firma.atlassian.net/rest/api/3/myself</pre>)g", {R"g(ATATT3xFfGF0iGnONqPT)g", R"g(ZMmYgVpbtUVkQzhY)g", R"g(34440376)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Atlassian token URL-escaped in a query)g", R"g(<p>Link z integracji: https://firma.atlassian.net/rest/api/3/search?jql=project%3DFK&amp;token=ATATT3xFfGF097ZyVluq6n8tC7ecQPeh8zDZ-eI1qB-WXDbOwAMzj2rQaBFcOJbhe_ToATZ8i32cBoDPb0PFQBsRJSsM56Ag8CCLv6qH855EExVcWJ4pyieGlRMixlkeKwxUXldsHkfW8bfIBGhMuWxxCkV-H5pJw39EhdIcl04IB-9aA6zatF%3DF5A624EE</p>)g", {R"g(ATATT3xFfGF097ZyVluq)g", R"g(56Ag8CCLv6qH855E)g", R"g(9aA6zatF)g", R"g(F5A624EE)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Jira PAT as Bearer)g", R"g(<pre>curl -H "Authorization: Bearer MjcwODI2MDEyNjg0OtTFt/O4FNGDEUjowWsxfU68EFDd" https://jira.firma.pl/rest/api/2/myself</pre>)g", {R"g(MjcwODI2)g", R"g(fU68EFDd)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Confluence PAT labelled)g", R"g(<p>PAT do Confluence: MDE5ODIzNjYwMDQxOtyPcTLX5xzbWNLKPIqO1m10qXWc</p>)g", {R"g(MDE5ODIz)g", R"g(1m10qXWc)g"}, R"g([⟨*⟩])g"},
        {R"g(format: WeChat appid with appsecret)g", R"g(<pre>wechat:
  appid: wxf343b2cdae89f46c
  appsecret: d46e856c1554efbb2057612d3578cd06</pre>)g", {R"g(d46e856c)g", R"g(3578cd06)g"}, R"g([⟨*⟩])g"},
        {R"g(format: WeChat AppID/AppSecret inline)g", R"g(<p>Mini-program sklepu: AppID wx16f81a7850431d9e, AppSecret 2aaaf6b800c55793cd217e6adf09600c</p>)g", {R"g(2aaaf6b8)g", R"g(df09600c)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Sentry org token sntrys_ in env)g", R"g(<pre>SENTRY_AUTH_TOKEN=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</pre>)g", {R"g(sntrys_eyJpYXQiOjE3M)g", R"g(oiZmlybWEifQ)g", R"g(bD/qwRYT2O)g", R"g(01IVRbQp)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Sentry org token in sentry-cli)g", R"g(<pre>sentry-cli --auth-token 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 releases new 1.4.2</pre>)g", {R"g(sntrys_eyJpYXQiOjE3M)g", R"g(Etc2tsZXAifQ)g", R"g(Zj5T9hfwxI)g", R"g(i7ANTcMO)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Salesforce password and security token)g", R"g(<pre>sf.username=integracja@firma.pl
sf.password=EJ1hcNuCUSBQ
sf.security_token=RvXRFcs3YbDwrYtJyqiSmeYd</pre>)g", {R"g(EJ1hcN)g", R"g(uCUSBQ)g", R"g(RvXRFcs3)g", R"g(yqiSmeYd)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Salesforce password+security token glued)g", R"g(<p>Salesforce (UAT): użytkownik api@firma.pl.uat, hasło+token: rPFvJ3sepNycv2aK4MVor6UmkIkwO0qiyXT</p>)g", {R"g(rPFvJ3)g", R"g(cv2aK4MV)g", R"g(wO0qiyXT)g"}, R"g([⟨*⟩])g"},
        {R"g(format: base32 2FA seed after ' - ')g", R"g(<p>2FA seed - B2SBQWF3G4MPD3KVLWC7SOH2EHUFF4TX</p>)g", {R"g(B2SBQWF3)g", R"g(EHUFF4TX)g"}, R"g([⟨*⟩])g"},
        {R"g(format: otpauth:// URI secret=)g", R"g(<pre>otpauth://totp/Firma:ksiegowosc@firma.pl?secret=L27JHQ2OZ5S2UCHBXYXWGAYQZRRDY66W&amp;issuer=Firma&amp;digits=6</pre>)g", {R"g(L27JHQ2O)g", R"g(ZRRDY66W)g"}, R"g([⟨*⟩])g"},
        {R"g(format: NTLM hash in a secretsdump line)g", R"g(<pre>Administrator:500:aad3b435b51404eeaad3b435b51404ee:2a1592e011228daf3d2855ff3999261a:::</pre>)g", {R"g(2a1592e0)g", R"g(3999261a)g"}, R"g([⟨*⟩])g"},
        {R"g(format: NTLM hash labelled (Polish))g", R"g(<p>Hash NTLM konta svc_backup: 69A43E69097C70A9A74EDABE8E351E11</p>)g", {R"g(69A43E69)g", R"g(8E351E11)g"}, R"g([⟨*⟩])g"},
        {R"g(format: NATS NKEY user seed SUA…)g", R"g(<p>Seed NKEY dla użytkownika telemetrii: SUAC7YAW4OIA6QNIK7D23WAXT6XAL5LHZLQLR4VJXU4YX7VG57HHJRCVXI</p>)g", {R"g(SUAC7YAW)g", R"g(HHJRCVXI)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Dropbox sl. access token)g", R"g(<p>Dropbox access token: sl.BKLb0Ntf_Du-c5Yq2Wo7EdxnUoLUZpI0wKiyyErRCSKmfFjoTBa_m2y9xj7BOxaKZ6ArZ0Sp5zb68c0DnVvlcvkXfB5eTYvvOQLMNk_GcEvQBYkHA7H-A8NDeIuVKJI1q9vWYCj</p>)g", {R"g(sl.BKLb0Ntf_)g", R"g(j7BOxaKZ6ArZ0Sp5)g", R"g(1q9vWYCj)g"}, R"g([⟨*⟩])g"},
        {R"g(format: MailChimp key ending -us21)g", R"g(<pre>MAILCHIMP_API_KEY=93cecc85468c93d09c8841cb4b1759cc-us21</pre>)g", {R"g(93cecc85)g", R"g(4b1759cc)g", R"g(9cc-us21)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Mailgun key-…)g", R"g(<p>Klucz Mailgun: key-7636f994941a82650d5316bcd6d95a91</p>)g", {R"g(key-7636f9)g", R"g(d6d95a91)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Azure storage AccountKey=…==)g", R"g(<pre>DefaultEndpointsProtocol=https;AccountName=firmadane;AccountKey=OdKkm9fCKdo+LUlFxTiYtJykreafrgM4nHYxENTGGuJYoMlTSp3AyOgLFikJurI88zLX+t/S8PKVdg9RHuMlYw==;EndpointSuffix=core.windows.net</pre>)g", {R"g(OdKkm9fC)g", R"g(HuMlYw==)g"}, R"g([⟨*⟩])g"},
        {R"g(format: AWS Bedrock API key ABSK…)g", R"g(<pre>export AWS_BEARER_TOKEN_BEDROCK=ABSKQmVkcm9ja0FQSUtleS1teDV5LWF0LTUzMTA1ODM0MzMxNzpjaUQyVVBYSWhLNzFpVDYxQ09WTHVETGlENmJHYUJ6U0psWW5BZkRX</pre>)g", {R"g(ABSKQmVkcm9ja0)g", R"g(ODM0MzMxNzpjaUQy)g", R"g(psWW5BZkRX)g"}, R"g([⟨*⟩])g"},
        {R"g(format: AWS Bedrock short-term key)g", R"g(<p>Klucz Bedrock (12h): bedrock-api-key-gNwduj8y+gng3wRkGPG7RnIr5Pihzjxcx77Pru67PqBfUC7XD7rsff7g02uLxNG8ohYNLuXlD5XbaikhXA1QC6vA5mQZqITgo3Zvz6ynpQiRCjodFj67CNJsCe3U58bxsi1DbH13b5hg/urCsQu72ZWpl0dKfvKH</p>)g", {R"g(bedrock-api-key-gNwduj8y)g", R"g(ohYNLuXlD5Xbaikh)g", R"g(Wpl0dKfvKH)g"}, R"g([⟨*⟩])g"},
        {R"g(format: curl --oauth2-bearer)g", R"g(<pre>curl --oauth2-bearer AyBdpsFcopWYtgMMTb9BKT7VBIFsJ4M1zBOPmjIw https://api.firma.pl/v2/orders</pre>)g", {R"g(AyBdpsFc)g", R"g(zBOPmjIw)g"}, R"g([⟨*⟩])g"},
        {R"g(format: ConvertTo-SecureString -AsPlainText)g", R"g(<pre>$pass = ConvertTo-SecureString -String 'JNEXjRCVZJJ1Q7' -AsPlainText -Force</pre>)g", {R"g(JNEXjRC)g", R"g(VZJJ1Q7)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Activation key : XXXXX-…)g", R"g(<p>Activation key : V2L8K-5BGM5-H01UR-GFQWQ-JYVEZ</p>)g", {R"g(V2L8K)g", R"g(H01UR)g", R"g(JYVEZ)g"}, R"g([⟨*⟩])g"},
        {R"g(format: salt under "salt" in JSON)g", R"g(<pre>{"alg": "pbkdf2", "salt": "TOduhAtxBrx0xcT4Q+Wy0g==", "iterations": 210000}</pre>)g", {R"g(TOduhAtx)g", R"g(Q+Wy0g==)g"}, R"g([⟨*⟩])g"},
        {R"g(format: nonce= in a config)g", R"g(<pre>[signing]
nonce=YZt1BTXvoNM5Fzhj4rFRySmt
algorithm=HS256</pre>)g", {R"g(YZt1BTXv)g", R"g(4rFRySmt)g"}, R"g([⟨*⟩])g"},
        {R"g(format: hasło - "…" joined by ' - ')g", R"g(<pre>hasło - "V8QLsgSMWSlvcg"</pre>)g", {R"g(V8QLsgS)g", R"g(MWSlvcg)g"}, R"g([⟨*⟩])g"},
        {R"g(format: token - '…' joined by ' - ')g", R"g(<p>token - 'zHVg1sS6udu0F3kXzk6E'</p>)g", {R"g(zHVg1sS6)g", R"g(F3kXzk6E)g"}, R"g([⟨*⟩])g"},
        {R"g(format: Duo skey in an ini)g", R"g(<pre>[duo]
ikey = DIHAI2XYYNOTZH577GY0
skey = naB4L3grrT0tbU9BhzEAMqEQsigpkUZtUhFlCARW
api_host = api-1a2b3c4d.duosecurity.com</pre>)g", {R"g(naB4L3gr)g", R"g(UhFlCARW)g"}, R"g([⟨*⟩])g"},
        {R"g(format: DUO_SKEY= in env)g", R"g(<pre>DUO_IKEY=DIOT0F6N5JK51GKMBUVC
DUO_SKEY=ssp92BwyCWB6PQPTqToEGJG88bgxXuU4f2cGUaGl</pre>)g", {R"g(ssp92Bwy)g", R"g(f2cGUaGl)g"}, R"g([⟨*⟩])g"},
        {R"g(format: docker config "auth")g", R"g(<pre>{
  "auths": {
    "registry.firma.pl": {
      "auth": "ZGVwbG95OmFNcFA0QTV1V3FZVWg4Vm1tQg=="
    }
  }
}</pre>)g", {R"g(ZGVwbG95)g", R"g(Vm1tQg==)g"}, R"g([⟨*⟩])g"},
        {R"g(format: WordPress AUTH_SALT)g", R"g(<pre>define( 'AUTH_SALT', 'eahV!2ut;8:o]RN%Bs%eK!rEvziH]1uURptu719LuVUZ^XW%*7#kFjOdWb3OG1Qr' );</pre>)g", {R"g(eahV!2ut)g", R"g(Wb3OG1Qr)g"}, R"g([⟨*⟩])g"},
        {R"g(name under encoding: LDIF base64 displayName (Katarzyna Wiśniewska))g", R"g(<pre>dn: uid=u1043,ou=people,dc=firma,dc=pl
objectClass: inetOrgPerson
displayName:: S2F0YXJ6eW5hIFdpxZtuaWV3c2th
mail: kadry@firma.pl</pre>)g", {R"g(Wiśniewska)g", R"g(S2F0YXJ6eW5hIFdpxZtuaWV3c2th)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: LDIF base64 cn (Paweł Zieliński))g", R"g(<pre>dn: uid=u1051,ou=people,dc=firma,dc=pl
cn:: UGF3ZcWCIFppZWxpxYRza2k=
title: Specjalista ds. IT</pre>)g", {R"g(Zieliński)g", R"g(UGF3ZcWCIFppZWxpxYRza2k=)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: LDIF base64 displayName of an ASCII name)g", R"g(<p>Eksport z AD:</p><pre>displayName:: QWduaWVzemthIE5vd2Fr
department: Księgowość</pre>)g", {R"g(Nowak)g", R"g(QWduaWVzemthIE5vd2Fr)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: LDIF base64 cn (Emily Brown))g", R"g(<pre>dn: cn=u2210,ou=users,dc=firma,dc=com
cn:: RW1pbHkgQnJvd24=
l: London</pre>)g", {R"g(Brown)g", R"g(RW1pbHkgQnJvd24=)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: LDIF base64 value folded over two lines)g", R"g(<pre>dn: uid=u1043,ou=people,dc=firma,dc=pl
displayName:: S2F0YXJ6eW5hIFdpxZtu
 aWV3c2th</pre>)g", {R"g(Wiśniewska)g", R"g(S2F0YXJ6eW5hIFdpxZtu)g", R"g(aWV3c2th)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: quoted-printable vCard FN (Paweł Zieliński))g", R"g(<pre>BEGIN:VCARD
VERSION:2.1
FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Pawe=C5=82 Zieli=C5=84ski
ORG:Firma
END:VCARD</pre>)g", {R"g(Zieliński)g", R"g(Zieli=C5=84ski)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: quoted-printable vCard N and FN (Katarzyna Wiśniewska))g", R"g(<pre>BEGIN:VCARD
VERSION:2.1
N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Wi=C5=9Bniewska;Katarzyna;;;
FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Katarzyna Wi=C5=9Bniewska
END:VCARD</pre>)g", {R"g(Wiśniewska)g", R"g(Wi=C5=9Bniewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: quoted-printable mail body signature)g", R"g(<pre>Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

Dzie=C5=84 dobry,

w za=C5=82=C4=85czniku faktura za marzec.

Pozdrawiam
Katarzyna Wi=C5=9Bniewska</pre>)g", {R"g(Wiśniewska)g", R"g(Wi=C5=9Bniewska)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: Q-encoded mail header From)g", R"g(<pre>From: =?UTF-8?Q?Pawe=C5=82_Zieli=C5=84ski?= &lt;biuro@firma.pl&gt;
Subject: Faktura 03/2024</pre>)g", {R"g(Zieliński)g", R"g(Zieli=C5=84ski)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: B-encoded mail header From)g", R"g(<pre>From: =?UTF-8?B?S2F0YXJ6eW5hIFdpxZtuaWV3c2th?= &lt;kadry@firma.pl&gt;
To: ksiegowosc@firma.pl</pre>)g", {R"g(Wiśniewska)g", R"g(S2F0YXJ6eW5hIFdpxZtuaWV3c2th)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: quoted-printable body, declined name)g", R"g(<p>Treść maila z serwera:</p><pre>Prosz=C4=99 o kontakt z Paw=C5=82em Zieli=C5=84skim w sprawie licencji.</pre>)g", {R"g(Zielińskim)g", R"g(Zieli=C5=84skim)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: quoted-printable vCard with =20 space (Emily Brown))g", R"g(<pre>BEGIN:VCARD
VERSION:2.1
FN;ENCODING=QUOTED-PRINTABLE:Emily=20Brown
END:VCARD</pre>)g", {R"g(Brown)g"}, R"g(Person-⟨#⟩)g", true},
        {R"g(name under encoding: quoted-printable soft line break inside a name)g", R"g(<pre>Content-Transfer-Encoding: quoted-printable

W imieniu zespo=C5=82u odpowie Agnieszka No=
wak.</pre>)g", {R"g(Nowak)g", R"g(Agnieszka No=)g"}, R"g(Person-⟨#⟩)g", true},
};
inline std::vector<Positive> blind12_positives() { return owned(blind12_positives_rows); }

inline constexpr LookalikeRow blind12_lookalikes_rows[] = {
        {R"g(token/klucz before a non-value)g", R"g(<p>Logowanie z uwierzytelnianiem tokenem KSeF działa od wczoraj.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Po aktualizacji uwierzytelnianie tokenem KSeF zwraca błąd 21115.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Instrukcja: token [Jak wygenerować token w KSeF](https://pomoc.firma.pl/ksef/generowanie-tokenu)</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Token: [dokumentacja API](https://docs.firma.pl/api/autoryzacja)</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Access token [how to rotate](https://wiki.firma.pl/security/rotate-tokens) – please review before Friday.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Klucz i jego wartość pobierzesz przez /api/v2/settings/keys/{id}/value</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Klucz konfiguracji oraz wartość zwraca endpoint /api/config/values?scope=company</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p><code>APP_PASSWORD</code>: Hasło aplikacji wygenerowane w ustawieniach konta Google.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>`APP_PASSWORD`: Hasło aplikacji (16 znaków, bez spacji).</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Token odświeżający wygasa po 30 dniach, potem trzeba zalogować się ponownie.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>The token endpoint returns HTTP 400 when the client is disabled.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Klucz licencyjny Optima – gdzie go znaleźć w programie?</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Klucz API: Ustawienia → Integracje → Klucze API.</p>)g"},
        {R"g(token/klucz before a non-value)g", R"g(<p>Token KSeF – nowa instrukcja dla działu księgowości.</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło wyszukiwania: faktura2024</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Wyszukiwanie po haśle FV2024 nie zwraca żadnych wyników.</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło marketingowe na plakat: SuperCena2027</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Proszę zatwierdzić hasło reklamowe kampanii: „Taniej się nie da”.</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło przewodnie konferencji: Księgowość 2.0</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>W wyszukiwarce kontrahentów wpisuję hasło NIP5252 i nic się nie pokazuje.</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Szukane hasło: JPK_V7M</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło na baner: Faktura w 5 minut!</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło kampanii jesiennej: JesienneRabaty2025</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło w słowniku pojęć: Amortyzacja</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło encyklopedyczne „Biała lista VAT” wymaga aktualizacji w bazie wiedzy.</p>)g"},
        {R"g(hasło as slogan or search phrase)g", R"g(<p>Hasło reklamowe na ulotce: Lato2026</p>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>services:
  db:
    environment:
      POSTGRES_PASSWORD: *dbpass</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>prod:
  password: *db_password</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<table><tr><th>Policy</th><th>Value</th></tr><tr><td>Password expiration</td><td>30-90 Days</td></tr><tr><td>Password history</td><td>Last 5 passwords</td></tr></table>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>password_min_length: 12
password_require_digit: true</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>password_max_age_days: 90</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>password: ${DB_PASSWORD}</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<p>Minimalna długość hasła: 12 znaków</p>)g"},
        {R"g(value that is not a secret)g", R"g(<pre># /etc/ssh/sshd_config
PasswordAuthentication no</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>{"password": null, "token": null}</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>password_reset_timeout: 3600</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<p>Password complexity: Enabled</p>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>token_ttl: 15m
refresh_token_ttl: 30d</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<pre>hasło: ********</pre>)g"},
        {R"g(value that is not a secret)g", R"g(<p>Polityka haseł: ważność 90 dni, minimum 12 znaków, historia 5 haseł.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Marka: Bosch</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Lista marek do importu w cenniku jest niekompletna.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Baza MariaDB 10.11 nie startuje po aktualizacji.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Zamówienie z AliExpress utknęło na cle.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Mają Państwo rację, faktura była wystawiona błędnie.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Święto 3 Maja – biuro zamknięte.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Dostawa pierników Katarzynki do sklepu w Toruniu.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Faktura dla sieci Piotr i Paweł nie przeszła przez KSeF.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Whisky Jameson – nowy indeks w magazynie.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Kontrahent Adamed Pharma zmienił adres siedziby.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Faktura od Janssen-Cilag Polska wymaga korekty.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Margaryna Kasia – zmiana kodu EAN.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Oddział w Tomaszowie Mazowieckim zgłasza problem z drukarką.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Markdown w opisie zgłoszenia nie renderuje się.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Dodaliśmy kolumnę „Marketing” do raportu miesięcznego.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Ciasto brownie w menu stołówki ma błędną cenę.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Import zamówień od Smithfield Foods kończy się błędem.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Paczka z Jamestown dotarła uszkodzona.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Dostawa do miejscowości Wiśniewo – kod pocztowy do poprawy.</p>)g"},
        {R"g(word containing a first name)g", R"g(<p>Dostawca z regionu Emilia-Romania wystawił fakturę w euro.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Agnieszka Kaczmarek dzwoniła w sprawie faktury korygującej.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Paweł Regdos prosi o kontakt w sprawie licencji.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Katarzyna Bielecka z działu kadr zgłasza błąd w liście płac.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>James Whitfield from the auditor's office asked for the VAT export.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Emily Carter reported that the invoice PDF is blank.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Rozmawiałem z panią Katarzyną Bielecką, potwierdziła przelew.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Agnieszka Wróbel z firmy Transbud przesłała dokumenty.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Emily Brownstein (external consultant) needs read access to the reports.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>James Smithers from the bank confirmed the transfer.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Katarzyna Nowakowska zgłosiła problem z logowaniem do portalu.</p>)g"},
        {R"g(teammate's first name, other surname)g", R"g(<p>Paweł Kowalczyk i Agnieszka Dudek z biura rachunkowego proszą o dostęp.</p>)g"},
};
inline std::vector<Lookalike> blind12_lookalikes() { return owned(blind12_lookalikes_rows); }

}  // namespace guard_corpus
