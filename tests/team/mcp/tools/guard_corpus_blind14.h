#pragma once
// Blind rows for the privacy guard on credentials whose name and value stand apart (argument lists,
// printed secrets, sibling fields, wrapped values, older notes) and on code that only looks like them,
// written from the families' descriptions alone, without reading the guard or other corpus rows.

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

inline constexpr PositiveRow blind14_positives_rows[] = {
    // An option and its value as separate items of an argument list.
    {R"g(option and value as list items)g", R"g(<pre>    healthcheck:
      test: ["CMD", "mysqladmin", "ping", "-h", "localhost", "-u", "root", "--password", "gNSWPH8prVqsUeQC"]
      interval: 10s</pre>)g",
     {R"g(gNSWPH8prVqsUeQC)g", R"g(gNSWPH8p)g", R"g(rVqsUeQC)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>  redis:
    image: redis:7
    command: ["redis-server", "--requirepass", "tDR3zzX6hqo35uwZ", "--appendonly", "yes"]</pre>)g",
     {R"g(tDR3zzX6hqo35uwZ)g", R"g(tDR3zzX6)g", R"g(hqo35uwZ)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>      containers:
        - name: exporter
          image: registry.example.com/pg-exporter:1.4
          args:
            - --db-user=monitor
            - --db-password
            - qxZOOHjkJQQrkaPe
            - --listen=:9187</pre>)g",
     {R"g(qxZOOHjkJQQrkaPe)g", R"g(qxZOOHjk)g", R"g(JQQrkaPe)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>        args: ["--api-key", "hMvbfrn2yzL7C5Mg", "--region", "eu-central-1"]</pre>)g",
     {R"g(hMvbfrn2yzL7C5Mg)g", R"g(hMvbfrn2)g", R"g(yzL7C5Mg)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>FROM python:3.12-slim
COPY app /app
CMD ["python", "/app/worker.py", "--token", "3PR4hLLOOxl3gV3F", "--queue", "imports"]</pre>)g",
     {R"g(3PR4hLLOOxl3gV3F)g", R"g(3PR4hLLO)g", R"g(Oxl3gV3F)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>ENTRYPOINT ["/usr/local/bin/agent", "-secret", "GRmrCNnFZsGqgh0f", "-server", "ci.example.pl:8080"]</pre>)g",
     {R"g(GRmrCNnFZsGqgh0f)g", R"g(GRmrCNnF)g", R"g(ZsGqgh0f)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>subprocess.run(
    ["pg_dump", "-h", "db01", "-U", "backup", "--password", "rrhbkVAhRHLfBERk", "crm"],
    check=True,
)</pre>)g",
     {R"g(rrhbkVAhRHLfBERk)g", R"g(rrhbkVAh)g", R"g(RHLfBERk)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<p>Skrypt odpala <code>subprocess.check_output(['curl', '-s', '-H', 'X-Api-Key', 'IyDtFDBAM0gqEzpC', url])</code> i się wiesza.</p>)g",
     {R"g(IyDtFDBAM0gqEzpC)g", R"g(IyDtFDBA)g", R"g(M0gqEzpC)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>ProcessBuilder pb = new ProcessBuilder(
        "sqlcmd", "-S", "mssql01", "-U", "etl", "-P", "3N8FeKjFTrKCb0Tz", "-i", "load.sql");
pb.inheritIO().start();</pre>)g",
     {R"g(3N8FeKjFTrKCb0Tz)g", R"g(3N8FeKjF)g", R"g(TrKCb0Tz)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>List&lt;String&gt; cmd = List.of("openssl", "pkcs12", "-export", "-passout", "pass:8BbwTKx8EqwtHmcO", "-out", "srv.p12");</pre>)g",
     {R"g(8BbwTKx8EqwtHmcO)g", R"g(8BbwTKx8)g", R"g(EqwtHmcO)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>    command:
      - /bin/vault-agent
      - -token
      - JEZqgygcmtbaLGsH
      - -config=/etc/vault/agent.hcl</pre>)g",
     {R"g(JEZqgygcmtbaLGsH)g", R"g(JEZqgygc)g", R"g(mtbaLGsH)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>  minio-init:
    entrypoint: ["mc", "alias", "set", "local", "http://minio:9000", "admin", "7Zwqhc9jXmaoq3Gq"]</pre>)g",
     {R"g(7Zwqhc9jXmaoq3Gq)g", R"g(7Zwqhc9j)g", R"g(Xmaoq3Gq)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>healthcheck:
  test: ["CMD-SHELL", "pg_isready", "-U", "app"]
  # wcześniej było:
  # test: ["CMD", "psql", "--username", "app", "--password", "lpnMR6vsUW5xcJ6M"]</pre>)g",
     {R"g(lpnMR6vsUW5xcJ6M)g", R"g(lpnMR6vs)g", R"g(UW5xcJ6M)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>args = ["rclone", "sync", "/data", "s3:bucket", "--s3-secret-access-key", "V8YWkGP1mxFyp9yIaWdIympIgwGSY77k6rBdlW9e"]</pre>)g",
     {R"g(V8YWkGP1mxFyp9yIaWdIympIgwGSY77k6rBdlW9e)g", R"g(V8YWkGP1)g", R"g(k6rBdlW9e)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>        - name: migrate
          args:
          - "--db-pass"
          - "JX6uF68NcpP7BEXv"</pre>)g",
     {R"g(JX6uF68NcpP7BEXv)g", R"g(JX6uF68N)g", R"g(cpP7BEXv)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<p>W compose dla testów: <code>command: ["--auth-token", "fqZgimdS7jnqFCiI", "--verbose"]</code> – token z produkcji, do wymiany!</p>)g",
     {R"g(fqZgimdS7jnqFCiI)g", R"g(fqZgimdS)g", R"g(7jnqFCiI)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>cmd := exec.Command("mysqldump", "-u", "report", "-p", "5ydYgqTxIBAiCofj", "shop")</pre>)g",
     {R"g(5ydYgqTxIBAiCofj)g", R"g(5ydYgqTx)g", R"g(IBAiCofj)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>CMD ["java", "-jar", "/app.jar", "--spring.datasource.password", "ZUljbQ6oP3Q0w7MQ"]</pre>)g",
     {R"g(ZUljbQ6oP3Q0w7MQ)g", R"g(ZUljbQ6o)g", R"g(P3Q0w7MQ)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>Popen(["smbclient", "//fs01/skany", "-U", "skaner", "--password", "0JTcKADr9Eu7e3xd"])</pre>)g",
     {R"g(0JTcKADr9Eu7e3xd)g", R"g(0JTcKADr)g", R"g(9Eu7e3xd)g"}, R"g([⟨*⟩])g"},
    {R"g(option and value as list items)g", R"g(<pre>new ProcessBuilder("ftp-sync", "--user", "sklep", "--pass", "RP7PI0g63eB1h3d1", "--host", "ftp.example.pl")</pre>)g",
     {R"g(RP7PI0g63eB1h3d1)g", R"g(RP7PI0g6)g", R"g(3eB1h3d1)g"}, R"g([⟨*⟩])g"},

    // A command that prints a stored secret, its output on the next line.
    {R"g(printed secret)g", R"g(<pre>$ kubectl get secret db-creds -n prod -o jsonpath='{.data.password}' | base64 -d
P7keaYRtciy4Lja4</pre>)g",
     {R"g(P7keaYRtciy4Lja4)g", R"g(P7keaYRt)g", R"g(ciy4Lja4)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ gcloud secrets versions access latest --secret=stripe-api-key
CDY3FTHbsfrpsRLPGL6Pt7hFOzbE</pre>)g",
     {R"g(CDY3FTHbsfrpsRLPGL6Pt7hFOzbE)g", R"g(CDY3FTHb)g", R"g(L6Pt7hFOzbE)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ aws secretsmanager get-secret-value --secret-id prod/smtp --query SecretString --output text
GaJYpUa7w5h2hzyC</pre>)g",
     {R"g(GaJYpUa7w5h2hzyC)g", R"g(GaJYpUa7)g", R"g(w5h2hzyC)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ op read "op://Ops/Router admin/password"
swU7vbqis9KZXTt9</pre>)g",
     {R"g(swU7vbqis9KZXTt9)g", R"g(swU7vbqi)g", R"g(s9KZXTt9)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ bw get password "vpn.example.pl"
nHL15Cb5PeCvKyYM</pre>)g",
     {R"g(nHL15Cb5PeCvKyYM)g", R"g(nHL15Cb5)g", R"g(PeCvKyYM)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ heroku config:get DATABASE_PASSWORD -a crm-prod
BqRW9AmYby3TEpy0</pre>)g",
     {R"g(BqRW9AmYby3TEpy0)g", R"g(BqRW9AmY)g", R"g(by3TEpy0)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ pass show infra/mysql/root
HhWo0pmq23epYfD3
login: root</pre>)g",
     {R"g(HhWo0pmq23epYfD3)g", R"g(HhWo0pmq)g", R"g(23epYfD3)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ security find-generic-password -a deploy -s "ci-signing" -w
QJdbmRZRMPsXBDo5</pre>)g",
     {R"g(QJdbmRZRMPsXBDo5)g", R"g(QJdbmRZR)g", R"g(MPsXBDo5)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>C:\&gt; netsh wlan show profile name="Biuro-5G" key=clear
...
Security settings
-----------------
    Authentication         : WPA2-Personal
    Cipher                 : CCMP
    Security key           : Present
    Key Content            : VeOeTTlTxDSmygMx</pre>)g",
     {R"g(VeOeTTlTxDSmygMx)g", R"g(VeOeTTlT)g", R"g(xDSmygMx)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<p>Sprawdziłem co jest w sekrecie:<br>$ kubectl -n crm get secret smtp -o go-template='{{.data.pass | base64decode}}'<br>EnWRwvFI1tdlNODi</p>)g",
     {R"g(EnWRwvFI1tdlNODi)g", R"g(EnWRwvFI)g", R"g(1tdlNODi)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ az keyvault secret show --vault-name kv-prod --name sql-admin --query value -o tsv
520rE5tIdjdHbRtF</pre>)g",
     {R"g(520rE5tIdjdHbRtF)g", R"g(520rE5tI)g", R"g(djdHbRtF)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ vault kv get -field=password secret/prod/ldap
xOsxQ9VliZbnGXei</pre>)g",
     {R"g(xOsxQ9VliZbnGXei)g", R"g(xOsxQ9Vl)g", R"g(iZbnGXei)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ echo 'NExvNTN0MnpMRTBNWndsdw==' | base64 -d
4Lo53t2zLE0MZwlw</pre><p>(to jest hasło z sekretu mongo-root)</p>)g",
     {R"g(4Lo53t2zLE0MZwlw)g", R"g(4Lo53t2z)g", R"g(LE0MZwlw)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>PS&gt; (Get-StoredCredential -Target "SQL-PROD").GetNetworkCredential().Password
p23JOwv0HBhact35</pre>)g",
     {R"g(p23JOwv0HBhact35)g", R"g(p23JOwv0)g", R"g(HBhact35)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ doppler secrets get SENDGRID_API_KEY --plain
rktmZYmhG2Vo7ysMavepk9mC</pre>)g",
     {R"g(rktmZYmhG2Vo7ysMavepk9mC)g", R"g(rktmZYmh)g", R"g(avepk9mC)g"}, R"g([⟨*⟩])g"},
    {R"g(printed secret)g", R"g(<pre>$ fly secrets show ... nie działa, więc:
$ flyctl ssh console -C 'printenv REDIS_PASSWORD'
ChyXhCXMWZeT0I07</pre>)g",
     {R"g(ChyXhCXMWZeT0I07)g", R"g(ChyXhCXM)g", R"g(WZeT0I07)g"}, R"g([⟨*⟩])g"},

    // A credential's name in one field, its value in a sibling.
    {R"g(name and value in sibling fields)g", R"g(<pre>[
  {"Key": "DB_PASSWORD", "Value": "pdLInIIWLymIfix3"},
  {"Key": "DB_HOST", "Value": "db01.internal"}
]</pre>)g",
     {R"g(pdLInIIWLymIfix3)g", R"g(pdLInIIW)g", R"g(LymIfix3)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>"environment": [
  { "name": "STRIPE_SECRET_KEY", "value": "OE1hfXV8f3JLoo58fGMKnXQV" },
  { "name": "NODE_ENV", "value": "production" }
]</pre>)g",
     {R"g(OE1hfXV8f3JLoo58fGMKnXQV)g", R"g(OE1hfXV8)g", R"g(fGMKnXQV)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>$ aws ssm get-parameter --name /crm/prod/db_password --with-decryption
{
    "Parameter": {
        "Name": "/crm/prod/db_password",
        "Type": "SecureString",
        "Value": "giEJEuyGePQ44xh5",
        "Version": 3
    }
}</pre>)g",
     {R"g(giEJEuyGePQ44xh5)g", R"g(giEJEuyG)g", R"g(ePQ44xh5)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>aws ssm put-parameter --name "/shop/prod/payu_client_secret" --type SecureString --value "Gv2rkDETXgOwcICu" --overwrite</pre>)g",
     {R"g(Gv2rkDETXgOwcICu)g", R"g(Gv2rkDET)g", R"g(XgOwcICu)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>UPDATE settings SET value = 'BOvE0mJ484S48BjW8JIWSAtT' WHERE name = 'smtp_password';</pre>)g",
     {R"g(BOvE0mJ484S48BjW8JIWSAtT)g", R"g(BOvE0mJ4)g", R"g(8JIWSAtT)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<p>Poprawka w bazie: <code>UPDATE config SET val='pZsnkS9PhqpGOdnj' WHERE key='api_secret'</code> – po tym zadziałało.</p>)g",
     {R"g(pZsnkS9PhqpGOdnj)g", R"g(pZsnkS9P)g", R"g(hqpGOdnj)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>crm=# SELECT name, value FROM app_settings WHERE name LIKE 'mail%';
      name       |      value
-----------------+------------------
 mail_host       | smtp.example.pl
 mail_password   | VRQXtc5rJpov9iod
(2 rows)</pre>)g",
     {R"g(VRQXtc5rJpov9iod)g", R"g(VRQXtc5r)g", R"g(Jpov9iod)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>$ terraform output -json
{
  "db_admin_password": {
    "sensitive": true,
    "type": "string",
    "value": "AOGr8FCXpVdF4jDnTUPq977m"
  }
}</pre>)g",
     {R"g(AOGr8FCXpVdF4jDnTUPq977m)g", R"g(AOGr8FCX)g", R"g(TUPq977m)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>COPY public.users (id, login, password, email) FROM stdin;
1	admin	KETVqyrxlbiUshF0	admin@example.pl
2	jnowak	oE7bdiAP7W2lMm3S	j.nowak@example.pl
\.</pre>)g",
     {R"g(KETVqyrxlbiUshF0)g", R"g(KETVqyrx)g", R"g(lbiUshF0)g", R"g(oE7bdiAP7W2lMm3S)g", R"g(oE7bdiAP)g", R"g(7W2lMm3S)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>&lt;entry&gt;
  &lt;string&gt;smtpPassword&lt;/string&gt;
  &lt;string&gt;cuueG9n73bgUfJXa&lt;/string&gt;
&lt;/entry&gt;</pre>)g",
     {R"g(cuueG9n73bgUfJXa)g", R"g(cuueG9n7)g", R"g(3bgUfJXa)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>&lt;entry&gt;&lt;string&gt;apiToken&lt;/string&gt;&lt;string&gt;vKMZANA1NbOIEb52db9gTBmN&lt;/string&gt;&lt;/entry&gt;</pre>)g",
     {R"g(vKMZANA1NbOIEb52db9gTBmN)g", R"g(vKMZANA1)g", R"g(db9gTBmN)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<table><tr><td>Nazwa</td><td>Wartość</td></tr><tr><td>SFTP_PASSWORD</td><td>MaZOigtubcIUm1DX</td></tr></table>)g",
     {R"g(MaZOigtubcIUm1DX)g", R"g(MaZOigtu)g", R"g(bcIUm1DX)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>{"Name":"GITHUB_TOKEN","Value":"89EAm4FRVYnGlYNForEkcfRy","IsSecret":true}</pre>)g",
     {R"g(89EAm4FRVYnGlYNForEkcfRy)g", R"g(89EAm4FR)g", R"g(ForEkcfRy)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>mysql&gt; select k, v from sys_config where k = 'ldap_bind_password';
+--------------------+------------------+
| k                  | v                |
+--------------------+------------------+
| ldap_bind_password | vFllYLHBuP758sBX |
+--------------------+------------------+</pre>)g",
     {R"g(vFllYLHBuP758sBX)g", R"g(vFllYLHB)g", R"g(uP758sBX)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>- Key: REDIS_AUTH
  Value: YpbJb6dveHWYkWvM
- Key: REDIS_HOST
  Value: cache01</pre>)g",
     {R"g(YpbJb6dveHWYkWvM)g", R"g(YpbJb6dv)g", R"g(eHWYkWvM)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>COPY integrations (id, provider, client_id, client_secret) FROM stdin;
14	payu	400312	2mth35TwOeMtOG5rQJs9Cpc7V4MOChy4
\.</pre>)g",
     {R"g(2mth35TwOeMtOG5rQJs9Cpc7V4MOChy4)g", R"g(2mth35Tw)g", R"g(7V4MOChy4)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>INSERT INTO parameters (name, value) VALUES ('sms_api_key', 'hyyvh8vfsPVot30n1guFTD6W');
-- a potem
UPDATE parameters SET value = '6ivJ907StqREfgCE9WratP86' WHERE name = 'sms_api_key';</pre>)g",
     {R"g(6ivJ907StqREfgCE9WratP86)g", R"g(6ivJ907S)g", R"g(9WratP86)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>$ aws ssm get-parameters --names /erp/ftp_pass --with-decryption --query 'Parameters[].[Name,Value]' --output text
/erp/ftp_pass	frMN4H3k7mWFM38m</pre>)g",
     {R"g(frMN4H3k7mWFM38m)g", R"g(frMN4H3k)g", R"g(7mWFM38m)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>  "variables": [
    {"key": "CI_REGISTRY_PASSWORD", "value": "uhoAk5zCb7KUZU3Q7Wq2", "masked": false}
  ]</pre>)g",
     {R"g(uhoAk5zCb7KUZU3Q7Wq2)g", R"g(uhoAk5zC)g", R"g(U3Q7Wq2)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre> setting_name    | setting_value
-----------------+---------------------
 p24_crc_key     | 9qD0ZzlsUXnDAUyQ
 p24_merchant_id | 112233</pre>)g",
     {R"g(9qD0ZzlsUXnDAUyQ)g", R"g(9qD0Zzls)g", R"g(UXnDAUyQ)g"}, R"g([⟨*⟩])g"},
    {R"g(name and value in sibling fields)g", R"g(<pre>&lt;map&gt;
  &lt;entry&gt;
    &lt;string&gt;jdbc.password&lt;/string&gt;
    &lt;string&gt;8Xb9UkK81723hL7j&lt;/string&gt;
  &lt;/entry&gt;
&lt;/map&gt;</pre>)g",
     {R"g(8Xb9UkK81723hL7j)g", R"g(8Xb9UkK8)g", R"g(1723hL7j)g"}, R"g([⟨*⟩])g"},

    // A value wrapped over two lines.
    {R"g(value wrapped over lines)g", R"g(<pre>&gt; Proszę użyć nagłówka:
&gt; Authorization: Bearer i9bKZSACKhkgFokVMmuEWvki5xqFq6GXoB2sWpqw
&gt; HHQGecmCz2KseMbTJbQ06QZD
&gt; w każdym żądaniu do /api/v3.</pre>)g",
     {R"g(i9bKZSACKhkgFokVMmuEWvki5xqFq6GXoB2sWpqw)g", R"g(i9bKZSAC)g", R"g(HHQGecmCz2KseMbTJbQ06QZD)g", R"g(bTJbQ06QZD)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>Authorization: Bearer eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiI0MjEiLCJyb2xlIjoiYWRtaW4iLCJpYXQiOjE3MTAwMDAwMDB9.
Xq3Lm9TvB2kRp7WzN4sYc8HdF6gJa1UeO0iKt5VbQwE</pre>)g",
     {R"g(Xq3Lm9TvB2kRp7WzN4sYc8HdF6gJa1UeO0iKt5VbQwE)g", R"g(Xq3Lm9Tv)g", R"g(t5VbQwE)g", R"g(eyJzdWIiOiI0MjEiLCJyb2xlIjoiYWRtaW4iLCJpYXQiOjE3MTAwMDAwMDB9)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<p>Token do testów (skopiowany z terminala, zawinął się):<br>eyJhbGciOiJSUzI1NiIsImtpZCI6ImsxIn0.eyJzdWIiOiJhcGktdGVzdCIsImV4cCI6MTcyMDAwMDAwMH0.<br>Fd8Kq2mWx5Lr9TnVb3HpZ7cJs1GyA4eUo6Ri0XtNkPwQ</p>)g",
     {R"g(Fd8Kq2mWx5Lr9TnVb3HpZ7cJs1GyA4eUo6Ri0XtNkPwQ)g", R"g(Fd8Kq2mW)g", R"g(0XtNkPwQ)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>Hi team,

the new service password for the reporting DB is
Kr7#vQ2m!Lp9Wz4x
Tb6Nc1Hs, please update the jobs before Friday.</pre>)g",
     {R"g(Kr7#vQ2m!Lp9Wz4x)g", R"g(Kr7#vQ2m)g", R"g(Tb6Nc1Hs)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>API key:
H7QaiuTzsL8sZBX3cadycdCp
cJjdKrDjqhjQrJguYp7s06ek</pre>)g",
     {R"g(H7QaiuTzsL8sZBX3cadycdCp)g", R"g(H7QaiuTz)g", R"g(cJjdKrDjqhjQrJguYp7s06ek)g", R"g(Yp7s06ek)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<p>Klucz API (dwie części, bo tak przyszło w mailu):<br>MA2XzIXDasH4VKBQgKJZ4seU<br>bkYNvTUMdCg0VA0eIjLj5XAe</p>)g",
     {R"g(MA2XzIXDasH4VKBQgKJZ4seU)g", R"g(MA2XzIXD)g", R"g(bkYNvTUMdCg0VA0eIjLj5XAe)g", R"g(jLj5XAe)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>&gt;&gt; curl -H "Authorization: Bearer 6ivJ907StqREfgCE9WratP86yr3uTRjjfrMN4H3k7mWFM38mTRZ
&gt;&gt; Izryau0gg7JGE" https://api.example.com/v1/orders</pre>)g",
     {R"g(6ivJ907StqREfgCE9WratP86yr3uTRjjfrMN4H3k7mWFM38mTRZ)g", R"g(6ivJ907S)g", R"g(Izryau0gg7JGE)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>Hasło do konta serwisowego svc-backup (długie, uwaga na zawinięcie):
Wq9!zT4pLm2#Xc7vRb5
Nk8Hy3Jd</pre>)g",
     {R"g(Wq9!zT4pLm2#Xc7vRb5)g", R"g(Wq9!zT4p)g", R"g(Nk8Hy3Jd)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>&gt; eyJhbGciOiJIUzI1NiJ9.eyJ1c2VyIjoiYmFyYmFyYSIsInNjb3BlIjoicmVwb3J0cyJ9
&gt; .Lk4Rb8Zq1Wn6Ys3Vf0Tc7Xp2Mh9Gd5Ja</pre>)g",
     {R"g(Lk4Rb8Zq1Wn6Ys3Vf0Tc7Xp2Mh9Gd5Ja)g", R"g(Lk4Rb8Zq)g", R"g(2Mh9Gd5Ja)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<p>Secret key for the webhook signature is below, it got split by the mail client:<br>whsec_Tq8Lx2Rm5Vb9Nc3Hk7<br>Pz1Wf6Yd4Gs0Ja</p>)g",
     {R"g(whsec_Tq8Lx2Rm5Vb9Nc3Hk7)g", R"g(Tq8Lx2Rm)g", R"g(Pz1Wf6Yd4Gs0Ja)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>token: ghp_Zr4Lm8Qx2Vt6Nb1Kc9Hs
        3Wp7Yd5Jf0Ga</pre>)g",
     {R"g(ghp_Zr4Lm8Qx2Vt6Nb1Kc9Hs)g", R"g(Zr4Lm8Qx)g", R"g(3Wp7Yd5Jf0Ga)g"}, R"g([⟨*⟩])g"},
    {R"g(value wrapped over lines)g", R"g(<pre>Authorization: Bearer
    Jm5Xk2Pq8Rv4Tz7Lw1Nc6Hb9Gd3Fs0Ya</pre>)g",
     {R"g(Jm5Xk2Pq8Rv4Tz7Lw1Nc6Hb9Gd3Fs0Ya)g", R"g(Jm5Xk2Pq)g", R"g(Gd3Fs0Ya)g"}, R"g([⟨*⟩])g"},

    // Older writings.
    {R"g(older credential notes)g", R"g(<p>Panel hostingu: https://panel.example.pl<br>U: sklep_admin P: Lato2019!Kb7x</p>)g",
     {R"g(Lato2019!Kb7x)g", R"g(Lato2019)g", R"g(2019!Kb7x)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>FTP backup
U: bkp01   P: Tq6vR9zWm2Lk</pre>)g",
     {R"g(Tq6vR9zWm2Lk)g", R"g(Tq6vR9zW)g", R"g(R9zWm2Lk)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>TEST
    admin / Hx4pQ8nVz2Rt
    operator / Mw7kL3cYb9Ds
PRODUKCJA
    admin / Jf2sN6tXq5Pv</pre>)g",
     {R"g(Hx4pQ8nVz2Rt)g", R"g(Mw7kL3cYb9Ds)g", R"g(Jf2sN6tXq5Pv)g", R"g(Jf2sN6tX)g", R"g(tXq5Pv)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<p>Staging:<br>&nbsp;&nbsp;root / Zb8Lq3Wm5Ty1<br>Prod:<br>&nbsp;&nbsp;root / Cv6Nr2Hk9Xp4</p>)g",
     {R"g(Zb8Lq3Wm5Ty1)g", R"g(Cv6Nr2Hk9Xp4)g", R"g(Cv6Nr2Hk)g", R"g(r2Hk9Xp4)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<p>Konta do kiosków:</p><ol><li>kiosk01 – Pd4Xr8Vn2Qs6</li><li>kiosk02 – Gm7Tz1Lb5Wc9</li></ol>)g",
     {R"g(Pd4Xr8Vn2Qs6)g", R"g(Gm7Tz1Lb5Wc9)g", R"g(Gm7Tz1Lb)g", R"g(z1Lb5Wc9)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<ol><li>user: recepcja, hasło: Ks3Vq9Zm7Nb</li><li>user: magazyn, hasło: Ry6Hp2Wd8Lt</li></ol>)g",
     {R"g(Ks3Vq9Zm7Nb)g", R"g(Ry6Hp2Wd8Lt)g"}, R"g(hasło: [⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<p>Old router at the Gdynia branch (still in use!)<br>U: admin<br>P: Wn3Rk8Tz5Lq2</p>)g",
     {R"g(Wn3Rk8Tz5Lq2)g", R"g(Wn3Rk8Tz)g", R"g(k8Tz5Lq2)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<table><tr><td>Header</td><td>Value</td></tr><tr><td>x-functions-key</td><td>Hp2Xv7Lm4Qz9Rt1Wc6Nb3Kd8Gs5Jf0Ya7Ue2Oi9Ty4Pw1Qr6Ez==</td></tr></table>)g",
     {R"g(Hp2Xv7Lm4Qz9Rt1Wc6Nb3Kd8Gs5Jf0Ya7Ue2Oi9Ty4Pw1Qr6Ez==)g", R"g(Hp2Xv7Lm)g", R"g(Pw1Qr6Ez==)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>snmp-server community Xf7qL2pWz9Rm RO 10
snmp-server location Serwerownia-2</pre>)g",
     {R"g(Xf7qL2pWz9Rm)g", R"g(Xf7qL2pW)g", R"g(L2pWz9Rm)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>snmpwalk -v2c -c Hb3Nq8Zt5Kw1 10.20.0.1 ifDescr</pre>)g",
     {R"g(Hb3Nq8Zt5Kw1)g", R"g(Hb3Nq8Zt)g", R"g(q8Zt5Kw1)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>radius server NPS01
 address ipv4 10.0.5.10 auth-port 1812 acct-port 1813
 key Lr4Wt9Qm2Xz7Vc</pre>)g",
     {R"g(Lr4Wt9Qm2Xz7Vc)g", R"g(Lr4Wt9Qm)g", R"g(Qm2Xz7Vc)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>radius-server host 192.168.10.5 auth-port 1812 acct-port 1813 key Np6Ys3Kb8Td1</pre>)g",
     {R"g(Np6Ys3Kb8Td1)g", R"g(Np6Ys3Kb)g", R"g(s3Kb8Td1)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>curl -X POST https://fn-crm-prod.azurewebsites.net/api/SyncOrders \
  -H "x-functions-key: q8Zk3mV1pR7tW2xY9bN4cL6dF0gH5jK8sA1eU3iO7yT2wQ9rE4tBnw=="</pre>)g",
     {R"g(q8Zk3mV1pR7tW2xY9bN4cL6dF0gH5jK8sA1eU3iO7yT2wQ9rE4tBnw==)g", R"g(q8Zk3mV1)g", R"g(rE4tBnw==)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<p>Webhook z ERP woła https://fn-erp.azurewebsites.net/api/Invoice?code=Zt4Xm9Qp2Lv7Rk5Wb8Nc1Hd6Gs3Jf0Ya4Ue9Oi2Ty7Pw5Qr1Ez==&amp;clientId=default i dostaje 401.</p>)g",
     {R"g(Zt4Xm9Qp2Lv7Rk5Wb8Nc1Hd6Gs3Jf0Ya4Ue9Oi2Ty7Pw5Qr1Ez==)g", R"g(Zt4Xm9Qp)g", R"g(Pw5Qr1Ez==)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>$session = New-Object Microsoft.PowerShell.Commands.WebRequestSession
$session.UserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64)"
$session.Cookies.Add((New-Object System.Net.Cookie("PHPSESSID", "k2m9q4v7x1r8t3w6z0p5n8b2", "/", "crm.example.pl")))
Invoke-WebRequest -UseBasicParsing -Uri "https://crm.example.pl/api/tickets" -WebSession $session</pre>)g",
     {R"g(k2m9q4v7x1r8t3w6z0p5n8b2)g", R"g(k2m9q4v7)g", R"g(w6z0p5n8b2)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>$session.Cookies.Add((New-Object System.Net.Cookie("_easy_session", "Rt5Wq8Lm3Zx7Vb2Nc9Hk4Pd6", "/", ".example.com")))</pre>)g",
     {R"g(Rt5Wq8Lm3Zx7Vb2Nc9Hk4Pd6)g", R"g(Rt5Wq8Lm)g", R"g(Nc9Hk4Pd6)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>Name	Value	Domain	Path	Expires
sessionid	mX4kP9qL2vR7tZ5wB8nC3hJ6	.shop.example.pl	/	Session
csrftoken	dF0gH5jK8sA1eU3iO7yT2wQ9	.shop.example.pl	/	2025-03-01</pre>)g",
     {R"g(mX4kP9qL2vR7tZ5wB8nC3hJ6)g", R"g(mX4kP9qL)g", R"g(nC3hJ6)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<p>Zresetowałem hasło do skrzynki biuro@, nowe dla Pani Ani to Jesien2024#Pm8 – prosiła, żeby wpisać tutaj.</p>)g",
     {R"g(Jesien2024#Pm8)g", R"g(Jesien20)g", R"g(2024#Pm8)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<p>Password was reset at the customer's request; the temporary one we gave him over the phone is Vb7Kq2Lx9Tm4 and he must change it at first login.</p>)g",
     {R"g(Vb7Kq2Lx9Tm4)g", R"g(Vb7Kq2Lx)g", R"g(q2Lx9Tm4)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>keystore.jks (base64, do wklejenia w sekret CI):
/u3+7QAAAAIAAAABAAAAAQAGc2VydmVyAAABjXq2Lm9Tv4Rk8Wz1Np5Yc3Hd7Fg0Js6Ua2Eo9Ib4Xt8Qw==</pre>)g",
     {R"g(/u3+7QAAAAIAAAABAAAAAQAGc2VydmVyAAABjXq2Lm9Tv4Rk8Wz1Np5Yc3Hd7Fg0Js6Ua2Eo9Ib4Xt8Qw==)g", R"g(AAABjXq2Lm9Tv4Rk)g", R"g(Ib4Xt8Qw==)g"}, R"g([⟨*⟩])g"},
    {R"g(older credential notes)g", R"g(<pre>$config = [
    'merchant_id' =&gt; 112233,
    'pos_id'      =&gt; 112233,
    'crc'         =&gt; 'a3f9c27e5b1d4086',
    'sandbox'     =&gt; false,
];</pre>)g",
     {R"g(a3f9c27e5b1d4086)g", R"g(a3f9c27e)g", R"g(5b1d4086)g"}, R"g([⟨*⟩])g"},
};

inline constexpr LookalikeRow blind14_lookalikes_rows[] = {
    // Selector and constant names after a credential's key.
    {R"g(identifier after key)g", R"g(<pre>const selectors = {
  password: PASSWORD_INPUT_SELECTOR,
  token: CSRF_TOKEN_META,
};</pre>)g"},
    {R"g(identifier after key)g", R"g(<p>W teście e2e: <code>page.fill(LOGIN_PASSWORD_FIELD, password)</code> – pole się nie wypełnia na Firefoksie.</p>)g"},
    {R"g(identifier after key)g", R"g(<pre>PASSWORD = "password"
TOKEN_HEADER = "X_AUTH_TOKEN"
SECRET_KEY_NAME = "django_secret_key"</pre>)g"},
    {R"g(identifier after key)g", R"g(<pre>password_field: login_form_password_input
api_key_env: PAYMENTS_API_KEY</pre>)g"},
    {R"g(identifier after key)g", R"g(<pre>    "apiKey": ENV_API_KEY_NAME,
    "secret": CLIENT_SECRET_VARIABLE</pre>)g"},
    {R"g(identifier after key)g", R"g(<p>Selektor <code>#user_password_confirmation</code> zmienił się na <code>#password_confirm</code> po aktualizacji.</p>)g"},

    // Shell references, substitutions, zero, false.
    {R"g(shell reference as value)g", R"g(<pre>mysql -u "$DB_USER" --password "$1" "$DB_NAME" &lt; dump.sql</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>docker login -u ci --password-stdin registry.example.com &lt;&lt;&lt; "${REGISTRY_PASSWORD}"</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>export PGPASSWORD="$(cat /run/secrets/pg_password)"
pg_dump -h db01 -U backup crm &gt; crm.sql</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>      command: ["redis-server", "--requirepass", "${REDIS_PASSWORD}"]</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>          args:
            - --db-password
            - $(DB_PASSWORD)</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>auth:
  password: false
  token: 0
  secret: null</pre>)g"},
    {R"g(shell reference as value)g", R"g(<p>W skrypcie jest <code>--token "$GITLAB_TOKEN"</code>, ale zmienna nie jest ustawiona w cronie.</p>)g"},
    {R"g(shell reference as value)g", R"g(<pre>subprocess.run(["psql", "-U", user, "--password", os.environ["PGPASSWORD"]])</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>CMD ["sh", "-c", "exec app --api-key \"$API_KEY\" --port 8080"]</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>new ProcessBuilder("sqlcmd", "-S", host, "-U", user, "-P", password)</pre>)g"},
    {R"g(shell reference as value)g", R"g(<pre>$ kubectl create secret generic db --from-literal=password="$(openssl rand -base64 24)"</pre>)g"},

    // Placeholder words and documentation placeholders.
    {R"g(placeholder value)g", R"g(<pre>{"Key": "DB_PASSWORD", "Value": "value1"},
{"Key": "DB_USER", "Value": "value2"}</pre>)g"},
    {R"g(placeholder value)g", R"g(<pre>aws ssm put-parameter --name /app/prod/db_password --type SecureString --value &lt;your-password&gt;</pre>)g"},
    {R"g(placeholder value)g", R"g(<p>W README: <code>--token &lt;YOUR_API_TOKEN&gt;</code> – trzeba podmienić na własny z panelu.</p>)g"},
    {R"g(placeholder value)g", R"g(<pre>UPDATE settings SET value = '&lt;new-smtp-password&gt;' WHERE name = 'smtp_password';</pre>)g"},
    {R"g(placeholder value)g", R"g(<pre>U: &lt;login&gt;   P: &lt;hasło z sejfu&gt;</pre>)g"},
    {R"g(placeholder value)g", R"g(<pre>healthcheck:
  test: ["CMD", "mysqladmin", "ping", "-u", "root", "--password", "&lt;root-password&gt;"]</pre>)g"},
    {R"g(placeholder value)g", R"g(<pre>snmp-server community &lt;community&gt; RO</pre>)g"},
    {R"g(placeholder value)g", R"g(<p>Example from the docs: <code>x-functions-key: &lt;function-key&gt;</code></p>)g"},
    {R"g(placeholder value)g", R"g(<pre>&lt;entry&gt;
  &lt;string&gt;smtpPassword&lt;/string&gt;
  &lt;string&gt;&lt;/string&gt;
&lt;/entry&gt;</pre>)g"},

    // File names with hashes.
    {R"g(hashed file name)g", R"g(<p>Po deployu przeglądarka ładuje stary <code>main.4f9c2a7e1b3d8056.js</code> zamiast nowego.</p>)g"},
    {R"g(hashed file name)g", R"g(<pre>-rw-r--r-- 1 www www 183204 May  2 10:11 app.7c1e9b24d3a5f680.css
-rw-r--r-- 1 www www 912330 May  2 10:11 vendor.b82f04c6a91d37e5.js</pre>)g"},
    {R"g(hashed file name)g", R"g(<pre>token: ./assets/token-input.3a7d9e21.chunk.js
password: ./assets/password-strength.e0b46c8f.chunk.js</pre>)g"},
    {R"g(hashed file name)g", R"g(<p>Backup file: <code>crm_2024-03-11_9f3b7c2e81a4d605.sql.gz</code> – checksum mismatch.</p>)g"},
    {R"g(hashed file name)g", R"g(<pre>COPY --from=build /src/dist/runtime.5e8a1c03f7b94d26.js /usr/share/nginx/html/</pre>)g"},

    // Package coordinates.
    {R"g(package coordinates)g", R"g(<pre>implementation("com.example.security:token-client:2.4.1")
implementation("org.springframework.security:spring-security-crypto:6.2.3")</pre>)g"},
    {R"g(package coordinates)g", R"g(<p>Po podbiciu <code>io.jsonwebtoken:jjwt-api:0.12.5</code> testy logowania padają.</p>)g"},
    {R"g(package coordinates)g", R"g(<pre>[INFO] +- com.example:password-policy:jar:1.8.0:compile
[INFO] |  \- commons-codec:commons-codec:jar:1.16.1:compile</pre>)g"},
    {R"g(package coordinates)g", R"g(<pre>&lt;dependency&gt;
  &lt;groupId&gt;pl.example.auth&lt;/groupId&gt;
  &lt;artifactId&gt;api-key-filter&lt;/artifactId&gt;
  &lt;version&gt;3.1.0&lt;/version&gt;
&lt;/dependency&gt;</pre>)g"},

    // Argument lists and sibling fields whose option or name is no credential.
    {R"g(non-credential option or name)g", R"g(<pre>    command: ["redis-server", "--maxmemory", "512mb", "--maxmemory-policy", "allkeys-lru"]</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>          args:
            - --log-level
            - debug
            - --listen-address
            - 0.0.0.0:9187</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>CMD ["gunicorn", "--workers", "4", "--bind", "0.0.0.0:8000", "app.wsgi:application"]</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>subprocess.run(["rsync", "-az", "--bwlimit", "20000", "/data/", "backup01:/srv/data/"])</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>[
  {"Key": "DB_HOST", "Value": "db01.internal"},
  {"Key": "GIT_SHA", "Value": "4f9c2a7e1b3d"}
]</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>UPDATE settings SET value = 'Europe/Warsaw' WHERE name = 'timezone';</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>crm=# SELECT name, value FROM app_settings WHERE name = 'password_min_length';
        name         | value
---------------------+-------
 password_min_length | 12</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>COPY public.users (id, login, email, created_at) FROM stdin;
1	admin	admin@example.pl	2023-01-04 10:00:00
\.</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>&lt;entry&gt;
  &lt;string&gt;smtpHost&lt;/string&gt;
  &lt;string&gt;mail.example.pl&lt;/string&gt;
&lt;/entry&gt;</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>new ProcessBuilder("ffmpeg", "-i", input, "-preset", "veryfast", "-crf", "23", output)</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>$ terraform output -json
{"db_endpoint": {"sensitive": false, "type": "string", "value": "crm-prod.cluster-c1x2.eu-central-1.rds.amazonaws.com"}}</pre>)g"},
    {R"g(non-credential option or name)g", R"g(<pre>$ aws ssm get-parameter --name /crm/prod/region
{"Parameter": {"Name": "/crm/prod/region", "Type": "String", "Value": "eu-central-1", "Version": 1}}</pre>)g"},

    // Commands that print non-secret output.
    {R"g(non-secret command output)g", R"g(<pre>$ kubectl get secret db-creds -n prod -o jsonpath='{.data.username}' | base64 -d
crm_app</pre>)g"},
    {R"g(non-secret command output)g", R"g(<pre>$ heroku config:get NODE_ENV -a crm-prod
production</pre>)g"},
    {R"g(non-secret command output)g", R"g(<pre>$ pass ls infra
infra
├── mysql
│   └── root
└── vpn</pre>)g"},
    {R"g(non-secret command output)g", R"g(<pre>$ gcloud secrets list --format='value(name)'
stripe-api-key
smtp-password</pre>)g"},
    {R"g(non-secret command output)g", R"g(<pre>C:\&gt; netsh wlan show profile name="Biuro-5G"
    Authentication         : WPA2-Personal
    Security key           : Present</pre>)g"},
    {R"g(non-secret command output)g", R"g(<pre>$ vault kv metadata get secret/prod/ldap
created_time    2024-02-01T10:00:00Z
current_version 4</pre>)g"},
    {R"g(non-secret command output)g", R"g(<pre>$ sha256sum keystore.jks
3b7e9c1a4f2d8065e19b3c7a2d4f6e8091a3c5b7d9e1f2a4c6b8d0e2f4a6c8e0  keystore.jks</pre>)g"},

    // Lines wrapped inside ordinary prose.
    {R"g(prose wrapped over lines)g", R"g(<pre>&gt; Hasło do panelu klient zmienił sam, więc nie mamy go w notatkach -
&gt; proszę poprosić o reset przez formularz, a nie przez telefon.</pre>)g"},
    {R"g(prose wrapped over lines)g", R"g(<pre>The bearer token expires after 15 minutes, so the integration has to
refresh it before every batch; otherwise the import fails halfway.</pre>)g"},
    {R"g(prose wrapped over lines)g", R"g(<p>Klucz API wygasł w nocy, trzeba wygenerować nowy w panelu<br>integracji i podmienić w konfiguracji sklepu.</p>)g"},
    {R"g(prose wrapped over lines)g", R"g(<pre>Token:
  wygenerowany ponownie przez administratora, przekazany telefonicznie
  (nie wpisujemy go do zgłoszenia).</pre>)g"},
    {R"g(prose wrapped over lines)g", R"g(<p>Password policy changed: the new password<br>must have at least twelve characters and one digit.</p>)g"},
    {R"g(prose wrapped over lines)g", R"g(<pre>API key:
see the vault entry "Payments / production"</pre>)g"},
};

inline std::vector<Positive> blind14_positives() { return owned(blind14_positives_rows); }
inline std::vector<Lookalike> blind14_lookalikes() { return owned(blind14_lookalikes_rows); }

}  // namespace guard_corpus
