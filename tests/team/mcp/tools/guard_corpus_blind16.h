/*
 * Holds two constant tables of sample HTML and hands each out as a vector through a small function
 * at the end. The positive table holds texts with a credential in them, each with the pieces of
 * that credential and a fragment of masked text, while the lookalike table holds texts of similar
 * shape with no secret in them. Many lookalikes reuse the key, command or call of a positive row,
 * so the two tables should be changed together. The row types and owned() come from
 * guard_corpus.h, and data flows one way: literal row, table, owned(), returned vector. Nothing
 * here is mutable, so calls may come in any order.
 */
#pragma once
// Blind rows for the privacy guard on credentials that stand by the key naming them whatever their
// letters, secrets a command prints, values that run over a line's end, passwords passed as
// arguments, and placeholders that are no secret; written from the families' one-sentence
// descriptions alone, without reading the guard or other corpus rows.

#include "team/mcp/tools/guard_corpus.h"

namespace guard_corpus {

// Fields go by position: family, input HTML, pieces of the secret, masked fragment. They are
// strings, so a swap can still compile. Long secrets are often listed whole and again by their
// ends, so a mask covering half leaves a listed piece: the SAS row gives the signature, its first
// eight characters and its last six. Where HTML escapes a character, as in the Net::SFTP row, both
// the raw and the escaped spelling are listed. In the INSERT row only order links key and value:
// third column, third value. Line breaks, indents and trailing backslashes inside the raw literals
// are data, so reformatting changes the test.
inline constexpr PositiveRow blind16_positives_rows[] = {
    // A key naming a credential, and the value after it whatever its letters.
    {R"g(value after a credential key)g", R"g(<p>Hasło do routera w magazynie: pomaranczowykot</p>)g",
     {R"g(pomaranczowykot)g"}, R"g(: [⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>[smtp]
host = mail.example.pl
user = faktury@example.pl
password = zielonalampa</pre>)g",
     {R"g(zielonalampa)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<p>Konto w panelu kurierskim: login sklep_wawa, hasło - tramwajnocny</p>)g",
     {R"g(tramwajnocny)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<p>Login for the supplier portal is orders@example.com<br>Password - Sunflower</p>)g",
     {R"g(Sunflower)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<table><tbody><tr><th>Pole</th><th>Wartość</th></tr><tr><td>Login</td><td>biuro</td></tr><tr><td>Hasło</td><td>ciemnaherbata</td></tr></tbody></table>)g",
     {R"g(ciemnaherbata)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<table><tbody><tr><td><strong>Username</strong></td><td>kiosk</td></tr><tr><td><strong>Password</strong></td><td>Marmalade</td></tr></tbody></table>)g",
     {R"g(Marmalade)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<p>Hasło do wifi dla gości<br>jesiennylistopad</p>)g",
     {R"g(jesiennylistopad)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<h3>Password</h3><p>quietriverstone</p>)g",
     {R"g(quietriverstone)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<dl><dt>Użytkownik</dt><dd>magazyn</dd><dt>Hasło</dt><dd>wiewiórka</dd></dl>)g",
     {R"g(wiewiórka)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>{
  "host": "sftp.example.pl",
  "username": "edi_import",
  "password": "pelikan"
}</pre>)g",
     {R"g(pelikan)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>resource "azurerm_mssql_server" "main" {
  name                         = "sql-erp-prod"
  administrator_login          = "sqladmin"
  administrator_login_password = "KruchyLodowiec!"
}</pre>)g",
     {R"g(KruchyLodowiec!)g", R"g(KruchyLodowiec)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>return [
    'db' =&gt; [
        'user' =&gt; 'shop',
        'pass' =&gt; 'wiosennedeszcze',
    ],
];</pre>)g",
     {R"g(wiosennedeszcze)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>&lt;appSettings&gt;
  &lt;add key="SmtpUser" value="noreply@example.pl" /&gt;
  &lt;add key="SmtpPassword" value="ZimowyPoranek" /&gt;
&lt;/appSettings&gt;</pre>)g",
     {R"g(ZimowyPoranek)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>&lt;server&gt;
  &lt;id&gt;nexus-releases&lt;/id&gt;
  &lt;username&gt;deployer&lt;/username&gt;
  &lt;password&gt;morskaopowiesc&lt;/password&gt;
&lt;/server&gt;</pre>)g",
     {R"g(morskaopowiesc)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>CREATE ROLE etl LOGIN PASSWORD 'kwitnacawisnia';
GRANT SELECT ON ALL TABLES IN SCHEMA sales TO etl;</pre>)g",
     {R"g(kwitnacawisnia)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>INSERT INTO ftp_accounts (host, login, password) VALUES ('ftp.hurtownia.pl', 'sklep24', 'Borowka');</pre>)g",
     {R"g(Borowka)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>spring:
  datasource:
    url: jdbc:postgresql://db01:5432/crm
    username: crm
    password: brzozowylas</pre>)g",
     {R"g(brzozowylas)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>services:
  db:
    image: postgres:16
    environment:
      - POSTGRES_USER=app
      - POSTGRES_PASSWORD=lodowatyranek</pre>)g",
     {R"g(lodowatyranek)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>MAIL_MAILER=smtp
MAIL_HOST=smtp.example.pl
MAIL_USERNAME=sklep@example.pl
MAIL_PASSWORD=fioletowyslon</pre>)g",
     {R"g(fioletowyslon)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<p>Connection string z serwera aplikacji: <code>Server=sql01;Database=erp;User Id=erp_app;Password=Pomidorowa;</code></p>)g",
     {R"g(Pomidorowa)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>vrrp_instance VI_1 {
    state MASTER
    interface eth0
    authentication {
        auth_type PASS
        auth_pass malinowy
    }
}</pre>)g",
     {R"g(malinowy)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre># /etc/redis/redis.conf
bind 127.0.0.1
requirepass szafirowyptak</pre>)g",
     {R"g(szafirowyptak)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>all:
  vars:
    ansible_user: deploy
    ansible_become_password: jaskolka</pre>)g",
     {R"g(jaskolka)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<p>WiFi passphrase: lemon tree under the bridge</p>)g",
     {R"g(lemon tree under the bridge)g", R"g(lemon tree)g", R"g(under the bridge)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>$ sshpass -p niebieskiparasol ssh backup@nas01 'ls /volume1'</pre>)g",
     {R"g(niebieskiparasol)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>mongodump --host mongo01 --username backup --password kotnaplocie --db sklep --out /backup/mongo</pre>)g",
     {R"g(kotnaplocie)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>apiVersion: v1
kind: Secret
metadata:
  name: smtp
stringData:
  username: powiadomienia
  password: ciepłylipiec</pre>)g",
     {R"g(ciepłylipiec)g"}, R"g([⟨*⟩])g"},
    {R"g(value after a credential key)g", R"g(<pre>[client]
user=backup
password=gwiazdka</pre>)g",
     {R"g(gwiazdka)g"}, R"g([⟨*⟩])g"},

    // A command whose words name a secret, and the one-word line it prints.
    {R"g(secret printed by a command)g", R"g(<pre>$ sudo cat /var/lib/jenkins/secrets/initialAdminPassword
3f1c9e0b7a2d4c58b6e1f0a9d3c7b2e4</pre>)g",
     {R"g(3f1c9e0b7a2d4c58b6e1f0a9d3c7b2e4)g", R"g(3f1c9e0b)g", R"g(d3c7b2e4)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ docker exec crm-db cat /run/secrets/db_password
lisiogon</pre>)g",
     {R"g(lisiogon)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>root@app01:~# echo $MYSQL_ROOT_PASSWORD
rubinowy</pre>)g",
     {R"g(rubinowy)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>PS C:\&gt; [Environment]::GetEnvironmentVariable("SQL_SA_PASSWORD", "Machine")
KaczkaDziwaczka</pre>)g",
     {R"g(KaczkaDziwaczka)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ oc extract secret/postgresql --keys=database-password --to=-
# database-password
FalujacaTrawa</pre>)g",
     {R"g(FalujacaTrawa)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ yq '.redis.auth.password' values-prod.yaml
srebrnyksiezyc</pre>)g",
     {R"g(srebrnyksiezyc)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ jq -r .AzureAd.ClientSecret appsettings.Production.json
Yq8~UZ2dTrx.Lh4mWQ_pK9vBn3JcE1sGaRf7oXe</pre>)g",
     {R"g(Yq8~UZ2dTrx.Lh4mWQ_pK9vBn3JcE1sGaRf7oXe)g", R"g(Yq8~UZ2d)g", R"g(Rf7oXe)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ printenv PRZELEWY24_API_TOKEN
U0MpMMtzXVW1rxSL</pre>)g",
     {R"g(U0MpMMtzXVW1rxSL)g", R"g(U0MpMMtz)g", R"g(XVW1rxSL)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ sops -d --extract '["db"]["password"]' secrets/prod.enc.yaml
zielonyogrod</pre>)g",
     {R"g(zielonyogrod)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ consul kv get service/crm/db_password
wilgotnymech</pre>)g",
     {R"g(wilgotnymech)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ etcdctl get /config/smtp/password --print-value-only
CAhJSfaiYzufhbEv</pre>)g",
     {R"g(CAhJSfaiYzufhbEv)g", R"g(CAhJSfai)g", R"g(Yzufhb)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ python3 -c "import keyring; print(keyring.get_password('erp', 'sync'))"
LetniaBurza</pre>)g",
     {R"g(LetniaBurza)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>$ secret-tool lookup service nextcloud user admin
MglistyPoranek</pre>)g",
     {R"g(MglistyPoranek)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<p>Odczytałem z serwera:<br>$ cat /etc/app/api.key<br>Grqzu6hjHj293vAq</p>)g",
     {R"g(Grqzu6hjHj293vAq)g", R"g(Grqzu6hj)g", R"g(Hj293vAq)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>C:\&gt; type C:\ProgramData\PrintAgent\token.txt
SPkT3LmEGWdavESVsJUN</pre>)g",
     {R"g(SPkT3LmEGWdavESVsJUN)g", R"g(SPkT3LmE)g", R"g(VsJUN)g"}, R"g([⟨*⟩])g"},
    {R"g(secret printed by a command)g", R"g(<pre>&gt;&gt;&gt; settings.STRIPE_WEBHOOK_SECRET
'whsec_HUGpjQZNNBUAd8aRqG8dztwQ'</pre>)g",
     {R"g(HUGpjQZNNBUAd8aRqG8dztwQ)g", R"g(HUGpjQZN)g", R"g(qG8dztwQ)g"}, R"g([⟨*⟩])g"},

    // A value that runs on over its line's end.
    {R"g(value over the line's end)g", R"g(<pre>jwt:
  signing-key: aWZZd5qk91G8IoNV7RO81w29EDjetsOVG0gW
    xbqEd3yiOZHhes38aL5V50qN</pre>)g",
     {R"g(aWZZd5qk91G8IoNV7RO81w29EDjetsOVG0gW)g", R"g(aWZZd5qk)g", R"g(xbqEd3yiOZHhes38aL5V50qN)g", R"g(aL5V50qN)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>&gt; client_secret = 8Qw~rTlOZKD8KbnmawFktfmZ
&gt;     JI9ZBQnE13owC8xDzO</pre>)g",
     {R"g(8Qw~rTlOZKD8KbnmawFktfmZ)g", R"g(rTlOZKD8)g", R"g(JI9ZBQnE13owC8xDzO)g", R"g(C8xDzO)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>Klucz licencyjny (z maila od dostawcy):
XK7PQ-M2LRT-9WZ4N-H8VDC
-T3QJY-B6FMA</pre>)g",
     {R"g(XK7PQ-M2LRT-9WZ4N-H8VDC)g", R"g(T3QJY-B6FMA)g", R"g(B6FMA)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>SAS do kontenera z fakturami:
?sv=2022-11-02&amp;ss=b&amp;srt=co&amp;sp=rl&amp;se=2025-06-30T18:00:00Z&amp;st=2025-01-02T08:00:00Z&amp;spr=https
&amp;sig=pvYB7oZyIxXNFoUjELNJmY79fDOwqZscJA4KqsZN3Ua%3D</pre>)g",
     {R"g(pvYB7oZyIxXNFoUjELNJmY79fDOwqZscJA4KqsZN3Ua)g", R"g(pvYB7oZy)g", R"g(sZN3Ua)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<p>Token z panelu (zawinął się w mailu):<br>eyJhbGciOiJFUzI1NiIsInR5cCI6IkpXVCJ9.eyJzaG9wIjoiNDQxIiwic2NvcGUiOiJvcmRlcnMifQ<br>.VOMg373QC32QS6SscTkxqhi4G5w3QTYtAQKsNBEphro</p>)g",
     {R"g(VOMg373QC32QS6SscTkxqhi4G5w3QTYtAQKsNBEphro)g", R"g(VOMg373Q)g", R"g(NBEphro)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>Recovery key:
NWFf6fHh1s5tgZeSns4b1MGs
du3Gq6IURu6KkQPJWQQgVFBp
WvJSEBdNzQ97VnrkVfggaJmn
ci5bTZ2m5CtskSFEHezOZugy</pre>)g",
     {R"g(NWFf6fHh1s5tgZeSns4b1MGs)g", R"g(du3Gq6IURu6KkQPJWQQgVFBp)g", R"g(WvJSEBdNzQ97VnrkVfggaJmn)g", R"g(ci5bTZ2m5CtskSFEHezOZugy)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<p>Klucz prywatny do podpisu JPK (base64):<br>nPMwGmCD4s8ovUnc32X6IZuhVeUd<br>ugclbdjPv9CpVYX5lFl4PoDj5DXI<br>Bn4OZ6SOzPhpfZSydVO7JvDGLQEu</p>)g",
     {R"g(nPMwGmCD4s8ovUnc32X6IZuhVeUd)g", R"g(ugclbdjPv9CpVYX5lFl4PoDj5DXI)g", R"g(Bn4OZ6SOzPhpfZSydVO7JvDGLQEu)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>export DEPLOY_TOKEN="drY6dic6Ey0hkwIUXtrDkE5v\
  rw5vOzn299s2KrvptvCP"</pre>)g",
     {R"g(drY6dic6Ey0hkwIUXtrDkE5v)g", R"g(drY6dic6)g", R"g(rw5vOzn299s2KrvptvCP)g", R"g(KrvptvCP)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>api.secret=cdXUJn3yO3FEy6ieGmnd3iSQ\
    4FJENJpCDHJ2qVJXtMhQ</pre>)g",
     {R"g(cdXUJn3yO3FEy6ieGmnd3iSQ)g", R"g(cdXUJn3y)g", R"g(4FJENJpCDHJ2qVJXtMhQ)g", R"g(VJXtMhQ)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>Password: Wrzos-Kasztan-Jemiola
-Paproc-Sosna</pre>)g",
     {R"g(Wrzos-Kasztan-Jemiola)g", R"g(Paproc-Sosna)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>Webhook signing secret
gYQDSYX9inlGWmwDiJCzi2lM
jI6Ur6Kr2K3pQgUgPhKtvyWH</pre>)g",
     {R"g(gYQDSYX9inlGWmwDiJCzi2lM)g", R"g(jI6Ur6Kr2K3pQgUgPhKtvyWH)g", R"g(PhKtvyWH)g"}, R"g([⟨*⟩])g"},
    {R"g(value over the line's end)g", R"g(<pre>access_token: ya29.a0AfB_byC4XzciTQkePvumwjPelVXuFC8pOljKU1Mdfc
  .wondBWWgPa26lrYXZP7rwh09v1tze528QJxm</pre>)g",
     {R"g(a0AfB_byC4XzciTQkePvumwjPelVXuFC8pOljKU1Mdfc)g", R"g(wondBWWgPa26lrYXZP7rwh09v1tze528QJxm)g", R"g(v1tze528QJxm)g"}, R"g([⟨*⟩])g"},

    // A password passed as an argument.
    {R"g(password as an argument)g", R"g(<pre>var cred = new NetworkCredential("svc_print", "Drukarka!Trzecia", "CORP");
client.Credentials = cred;</pre>)g",
     {R"g(Drukarka!Trzecia)g", R"g(Drukarka)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>Connection conn = DriverManager.getConnection(
    "jdbc:oracle:thin:@ora01:1521/ERP", "erp_read", "ZlotaRybka42");</pre>)g",
     {R"g(ZlotaRybka42)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>$pdo = new PDO('mysql:host=db01;dbname=sklep', 'sklep', 'CzerwonyRower');</pre>)g",
     {R"g(CzerwonyRower)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>auth := smtp.PlainAuth("", "alerts@example.pl", "GorskiPotok", "smtp.example.pl")</pre>)g",
     {R"g(GorskiPotok)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>const conn = mysql.createConnection({ host: 'db01', user: 'app', password: 'TurkusowaFala', database: 'shop' });</pre>)g",
     {R"g(TurkusowaFala)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>Net::SFTP.start('sftp.example.pl', 'edi', password: 'Szron&amp;Mgla') do |sftp|
  sftp.download!('/out/orders.csv', 'tmp/orders.csv')
end</pre>)g",
     {R"g(Szron&Mgla)g", R"g(Szron&amp;Mgla)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>os.system("mysqldump -u backup -pKasztanowy crm &gt; /backup/crm.sql")</pre>)g",
     {R"g(Kasztanowy)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>var psi = new ProcessStartInfo("sqlcmd", "-S sql01 -U sa -P Lodospad -i migrate.sql");</pre>)g",
     {R"g(Lodospad)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>$cred = New-Object System.Management.Automation.PSCredential("CORP\svc_backup", (ConvertTo-SecureString "NocnyMotyl" -AsPlainText -Force))</pre>)g",
     {R"g(NocnyMotyl)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>let (client, connection) = tokio_postgres::connect("host=db01 user=reports password=Wrzosowisko dbname=crm", NoTls).await?;</pre>)g",
     {R"g(Wrzosowisko)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>r = requests.get("https://api.hurtownia.pl/v2/stock", auth=("sklep24", "ZimnaKawa"), timeout=30)</pre>)g",
     {R"g(ZimnaKawa)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>conn = Connection(server, 'cn=admin,dc=example,dc=pl', 'ChmuraBurzowa', auto_bind=True)</pre>)g",
     {R"g(ChmuraBurzowa)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>my $dbh = DBI-&gt;connect("dbi:mysql:database=shop;host=db01", "shop", "Pelargonia", { RaiseError =&gt; 1 });</pre>)g",
     {R"g(Pelargonia)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>ssh.connect("10.20.0.15", username="root", password="Sosnowy", timeout=10)</pre>)g",
     {R"g(Sosnowy)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>val request = Request.Builder()
    .url(url)
    .header("Authorization", Credentials.basic("integracja", "PociagOsobowy"))
    .build()</pre>)g",
     {R"g(PociagOsobowy)g"}, R"g([⟨*⟩])g"},
    {R"g(password as an argument)g", R"g(<pre>args=(--host ftp.example.pl --user sklep --password "lisc klonu" --dir /in)
lftp_sync "${args[@]}"</pre>)g",
     {R"g(lisc klonu)g"}, R"g([⟨*⟩])g"},
};

// Rows carry just a family and an input, since there is no secret to list and no masked text to
// expect. Several differ from a positive row only in what follows the key or command: the
// initialAdminPassword and consul commands return here, but the next line is an error message. In
// the vault row the password goes into a file, and the 17 printed is a byte count from wc.
// Placeholders include YAML's ~, JSON's null and ${SMTP_PASSWORD}, whose own name contains a
// credential word. Keep each input free of real-looking values, or the row stops being a
// counterexample.
inline constexpr LookalikeRow blind16_lookalikes_rows[] = {
    // Prose after a credential's key.
    {R"g(prose after a credential key)g", R"g(<p>Hasło: zmienione wczoraj, nowe zna tylko kierownik zmiany.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<p>Password: see the shared vault, entry "Courier API".</p>)g"},
    {R"g(prose after a credential key)g", R"g(<p>Hasło - proszę zapytać kierownika sklepu, nie wpisuję go tutaj.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<table><tbody><tr><td>Login</td><td>imię.nazwisko</td></tr><tr><td>Hasło</td><td>ustawia użytkownik przy pierwszym logowaniu</td></tr></tbody></table>)g"},
    {R"g(prose after a credential key)g", R"g(<h3>Password</h3><p>Reset by the user on first login, we do not keep a copy.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<p>Token: wygasł, trzeba wygenerować nowy w panelu.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<p>Password expired, the customer has to reset it through the portal.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<p>Hasło do VPN<br>Użytkownicy muszą je zmienić do piątku, inaczej konto się zablokuje.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<p>Secret key = rotated on Monday, all services were restarted afterwards.</p>)g"},
    {R"g(prose after a credential key)g", R"g(<ul><li>Login: działa</li><li>Hasło: odrzucane, mimo że jest wpisywane poprawnie</li></ul>)g"},

    // A command naming a secret whose output is no secret.
    {R"g(command output that is no secret)g", R"g(<pre>$ vault kv get -field=password secret/app/smtp &gt; /tmp/smtp_pw
$ wc -c &lt; /tmp/smtp_pw
17</pre>)g"},
    {R"g(command output that is no secret)g", R"g(<pre>$ sudo cat /var/lib/jenkins/secrets/initialAdminPassword
cat: /var/lib/jenkins/secrets/initialAdminPassword: No such file or directory</pre>)g"},
    {R"g(command output that is no secret)g", R"g(<pre>$ kubectl get secrets -n prod --no-headers | wc -l
14</pre>)g"},
    {R"g(command output that is no secret)g", R"g(<pre>$ consul kv get service/crm/db_password
Error! No key exists at: service/crm/db_password</pre>)g"},
    {R"g(command output that is no secret)g", R"g(<pre>$ jq '.secrets | length' vault-export.json
12</pre>)g"},
    {R"g(command output that is no secret)g", R"g(<pre>$ docker exec api printenv JWT_SECRET &gt; /dev/null; echo $?
1</pre>)g"},

    // Lines that continue something that is no secret.
    {R"g(continued line of no secret)g", R"g(<pre>./configure --prefix=/opt/crm
  &amp;&amp; make -j4
  &amp;&amp; make install</pre>)g"},
    {R"g(continued line of no secret)g", R"g(<pre>orders = db.query(Order)
    .filter(Order.status == "paid")
    .order_by(Order.created_at.desc())
    .limit(50)</pre>)g"},
    {R"g(continued line of no secret)g", R"g(<pre>curl https://api.example.pl/v1/token/refresh
  -H "Accept: application/json"
  -H "Content-Type: application/json"</pre>)g"},
    {R"g(continued line of no secret)g", R"g(<pre>Kody produktów do wycofania:
KRZ-STAL-BIA-0040
KRZ-STAL-CZA-0040
KRZ-DREW-DAB-0045</pre>)g"},
    {R"g(continued line of no secret)g", R"g(<pre>Password policy:
  minimum twelve characters,
  one digit and one capital letter.</pre>)g"},

    // Arguments that pass no password.
    {R"g(argument that is no password)g", R"g(<pre>Connection conn = DriverManager.getConnection(url, user, password);</pre>)g"},
    {R"g(argument that is no password)g", R"g(<pre>var cred = new NetworkCredential(login, haslo, domena);</pre>)g"},
    {R"g(argument that is no password)g", R"g(<pre>r = requests.get(url, auth=(user, os.environ["API_PASS"]), timeout=30)</pre>)g"},
    {R"g(argument that is no password)g", R"g(<pre>my $dbh = DBI-&gt;connect($dsn, $user, $pass, { RaiseError =&gt; 1 });</pre>)g"},
    {R"g(argument that is no password)g", R"g(<pre>ssh.connect(host, username="root", key_filename="/home/deploy/.ssh/id_ed25519")</pre>)g"},

    // Placeholder words after a credential's key.
    {R"g(placeholder after a credential key)g", R"g(<pre>spring:
  datasource:
    username: crm
    password: changeme</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>MAIL_USERNAME=sklep@example.pl
MAIL_PASSWORD=${SMTP_PASSWORD}</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>redis:
  host: cache01
  password: ~</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>{"username": "edi_import", "password": null, "key_file": "/etc/edi/id_rsa"}</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<p>Dane do logowania: login <code>admin</code>, hasło: xxx (prawdziwe w sejfie).</p>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>&lt;server&gt;
  &lt;id&gt;nexus-releases&lt;/id&gt;
  &lt;password&gt;&lt;your-nexus-password&gt;&lt;/password&gt;
&lt;/server&gt;</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<table><tbody><tr><td>Użytkownik</td><td>kiosk</td></tr><tr><td>Hasło</td><td>changeme</td></tr></tbody></table>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>administrator_login_password = "${var.sql_admin_password}"</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>'db' =&gt; ['user' =&gt; 'shop', 'pass' =&gt; 'xxx'],</pre>)g"},
    {R"g(placeholder after a credential key)g", R"g(<pre>[client]
user=backup
password=&lt;hasło&gt;</pre>)g"},
};

// Returns by value, so the caller gets a vector of its own to reorder or extend while the
// constexpr table stays as it is. The table itself cannot be such a vector, because a constexpr
// variable may not keep heap memory allocated during constant evaluation. Its length comes from
// the initialiser, so a new row is picked up without a count to update. At least one row has to
// remain, as standard C++ has no arrays of length zero. The function is inline because a header
// included in several source files would otherwise define it more than once.
inline std::vector<Positive> blind16_positives() { return owned(blind16_positives_rows); }
// Uses the same owned() name as the function above but gets vectors of Lookalike, so the row type
// of the table passed in decides the result. A row placed in the wrong table would therefore reach
// the caller as the opposite kind of case, and a row with a list of secret pieces belongs in the
// positive table. Each call goes through owned() again; a caller that loops over the rows more
// than once can keep the vector.
inline std::vector<Lookalike> blind16_lookalikes() { return owned(blind16_lookalikes_rows); }

}  // namespace guard_corpus
