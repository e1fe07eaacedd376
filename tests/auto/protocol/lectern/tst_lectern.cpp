// A lectern-mode camera's HTTP interface: the URL with its login and the bodies sent, byte for
// byte, and the answers read back (JSON or key=value text).
#include "protocol/lectern_reply.h"
#include "protocol/lectern_request.h"
#include "protocol/reply_values.h"

#include <QJsonDocument>
#include <QtTest>

using namespace lectern_request;

class tst_Lectern : public QObject
{
    Q_OBJECT

private slots:
    // The login goes in the URL's user and password fields, so that "/", "@", "#", "?" in it
    // cannot change the host or the path; plain logins give the parts pasted together. No log
    // text of the URL carries the password.
    void cameraUrl_data()
    {
        QTest::addColumn<QString>("addressField");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("encoded");
        const QString cgi = QStringLiteral("/cgi-bin/param.cgi?getfulltrack");
        QTest::newRow("factory login") << "192.168.1.100" << "" << "" << "http://qetul:qetul@192.168.1.100" + cgi;
        QTest::newRow("camera's login") << "10.0.0.5" << "admin" << "Secret9" << "http://admin:Secret9@10.0.0.5" + cgi;
        QTest::newRow("address with a note") << "192.168.1.100/teacher close-up" << "" << "pw"
                                             << "http://qetul:pw@192.168.1.100" + cgi;
        QTest::newRow("password with @") << "10.0.0.5" << "admin" << "p@ss" << "http://admin:p%40ss@10.0.0.5" + cgi;
        QTest::newRow("password with :") << "10.0.0.5" << "admin" << "a:b" << "http://admin:a:b@10.0.0.5" + cgi;
        QTest::newRow("user with @ and :") << "10.0.0.5" << "a@b:c" << "pw" << "http://a%40b%3Ac:pw@10.0.0.5" + cgi;
        QTest::newRow("password of every kind") << "127.0.0.2" << "admin" << "x@y/z#w?v:u%t"
                                                << "http://admin:x%40y%2Fz%23w%3Fv:u%25t@127.0.0.2" + cgi;
    }

    void cameraUrl()
    {
        QFETCH(QString, addressField);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, encoded);
        const QUrl url = camera_url(addressField, user, password, QStringLiteral("getfulltrack"));
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(QString::fromLatin1(url.toEncoded()), encoded);
        QCOMPARE(url.host(), addressField.section(QLatin1Char('/'), 0, 0));
        const QString login = user.isEmpty() ? QStringLiteral("qetul") : user;
        const QString secret = password.isEmpty() ? QStringLiteral("qetul") : password;
        const QUrl again(encoded, QUrl::StrictMode);
        QCOMPARE(again.userName(QUrl::FullyDecoded), login);
        QCOMPARE(again.password(QUrl::FullyDecoded), secret);

        const QString logged = loggable(url);
        QVERIFY2(QUrl(logged).password().isEmpty(), qPrintable(logged));
        QVERIFY2(logged.contains(url.host() + QStringLiteral("/cgi-bin/param.cgi?getfulltrack")), qPrintable(logged));
        if (secret != login) {
            QVERIFY2(!logged.contains(secret), qPrintable(logged));
            QVERIFY2(!logged.contains(QString::fromLatin1(QUrl::toPercentEncoding(secret))), qPrintable(logged));
        }
    }

    void addressThatIsNoHost()
    {
        for (const char *field : {"", "192.168 .1.100", "evil.example@10.0.0.1", "/teacher"}) {
            const QUrl url = camera_url(QLatin1String(field), QString(), QString(), QStringLiteral("getfulltrack"));
            QVERIFY2(!url.isValid() || url.host().isEmpty(), field);
        }
    }

    // Form values are percent-encoded, so "&", "=", "+" or "%" cannot split or change the body.
    void formPair_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pair");
        QTest::newRow("address stays plain") << "192.168.1.200" << "k=192.168.1.200";
        QTest::newRow("minus one stays plain") << "-1" << "k=-1";
        QTest::newRow("ampersand and equals") << "a&b=c" << "k=a%26b%3Dc";
        QTest::newRow("plus and percent") << "1+1 50%" << "k=1%2B1%2050%25";
        QTest::newRow("non-ASCII") << QString::fromUtf8("\xE8\xAE\xB2") << "k=%E8%AE%B2";
        QTest::newRow("unreserved") << "aZ09-._~" << "k=aZ09-._~";
    }

    void formPair()
    {
        QFETCH(QString, value);
        QTEST(form_pair(QStringLiteral("k"), value), "pair");
    }

    void bodies()
    {
        QCOMPARE(server_body("1", "192.168.1.200", "9999", "120"),
                 QStringLiteral("tracking.server_enable=1&tracking.server_addr=192.168.1.200&tracking.server_port=9999"
                                "&tracking.times=120"));
        QCOMPARE(server_body("", "host&tracking.server_enable=1", "80", "3"),
                 QStringLiteral("tracking.server_enable=&tracking.server_addr=host%26tracking.server_enable%3D1"
                                "&tracking.server_port=80&tracking.times=3"));
        QCOMPARE(start_position_value(0), QStringLiteral("-1"));
        QCOMPARE(start_position_value(-1), QStringLiteral("1"));
        QCOMPARE(switch_value(true) + switch_value(false), QStringLiteral("10"));
        QCOMPARE(body_mode_value(0) + body_mode_value(1) + body_mode_value(2), QStringLiteral("012"));
        QCOMPARE(json_body(track_conf_request()), QByteArray("{\n    \"path\": \"/data/track.conf\"\n}\n"));
        const QByteArray area = json_body(effect_area(40, 80, 1200, 640));
        const QJsonObject back = QJsonDocument::fromJson(area).object();
        QCOMPARE(back.size(), 4);
        QCOMPARE(back.value(QStringLiteral("tracking.area.left_up_y")), QJsonValue(80));
        // Integers, not decimals, in the indented form.
        QVERIFY2(area.contains("\"tracking.area.right_down_x\": 1200,\n"), area.constData());
    }

    void answerBody()
    {
        using lectern_reply::classify;
        QCOMPARE(classify(R"({"data": {"tracking.times": "120"}})").object.keys(), QStringList{"data"});
        QVERIFY(classify(R"([{"data": {}}, 2])").json);
        QVERIFY(classify(R"([{"data": {}}, 2])").object.isEmpty());
        const lectern_reply::Body broken = classify(R"({"data": {"tracking.times": )");
        QVERIFY(!broken.json);
        QCOMPARE(broken.text, QStringLiteral(R"({"data": {"tracking.times": )"));
        QCOMPARE(classify(QByteArray("tracking.body_mode=2\0tracking.body_mode=0", 41)).text,
                 QStringLiteral("tracking.body_mode=2"));
        QCOMPARE(classify("region.preset=\xE8\xAE\xB2").text, QString::fromUtf8("region.preset=\xE8\xAE\xB2"));
    }

    // An empty value gives no pair and never takes the next line as its value.
    void keyValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pairs");
        QTest::newRow("lines") << "tracking.preset=-1\ntracking.body_thresh=141\n"
                               << "tracking.preset=-1|tracking.body_thresh=141";
        QTest::newRow("blanks and quotes") << "tracking.preset = '-1'\nb=\"200\"\nc=\t0" << "tracking.preset=-1|b=200|c=0";
        QTest::newRow("CRLF line ends") << "tracking.preset=-1\r\ntracking.auto_tilt=1\r\n"
                                        << "tracking.preset=-1|tracking.auto_tilt=1";
        QTest::newRow("a value stops at a quote") << "a=x'y" << "a=x";
        QTest::newRow("empty value") << "region.preset=\ntracking.preset=-1" << "tracking.preset=-1";
        QTest::newRow("empty quoted value") << "a=''\nb=2" << "b=2";
        QTest::newRow("empty value, CRLF") << "a=\r\nb=2\r\n" << "b=2";
        QTest::newRow("value of blanks") << "a= \x0b \nb=2" << "b=2";
    }

    void keyValues()
    {
        QFETCH(QString, text);
        QStringList pairs;
        for (const lectern_reply::Pair &p : lectern_reply::key_values(text))
            pairs << p.key + QLatin1Char('=') + p.value;
        QTEST(pairs.join(QLatin1Char('|')), "pairs");
    }

    void readingRules()
    {
        using namespace lectern_reply;
        QCOMPARE(target_of(QStringLiteral("tracking.preset")), Target::StartPosition);
        QCOMPARE(target_of(QStringLiteral("tracking.auto_tilt")), Target::AutoTilt);
        QCOMPARE(target_of(QStringLiteral("region.preset")), Target::LogOnly);
        QCOMPARE(target_of(QStringLiteral("Tracking.preset")), Target::Unknown);
        QCOMPARE(target_of(QStringLiteral("tracking.presets")), Target::Unknown);
        QCOMPARE(start_position_index(QStringLiteral("-1")), 0);
        QCOMPARE(start_position_index(QString()), 1);
        QCOMPARE(body_mode_choice(QStringLiteral("4")), 3);
        QCOMPARE(body_mode_choice(QStringLiteral("3")), -1);
        QCOMPARE(body_mode_choice(QStringLiteral("04")), -1);
        QVERIFY(!switch_on(QStringLiteral("0")) && switch_on(QStringLiteral("2")) && switch_on(QString()));
        QCOMPARE(reply_values::number(QStringLiteral(" 12 ")), 12);
        QCOMPARE(reply_values::number(QStringLiteral("12abc")), 0);
        QCOMPARE(reply_values::number(QStringLiteral("99999999999")), 0);
    }

    // JSON numbers are read as their text; any enable value but "0" counts as on.
    void directorServer_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read"); // on,address,port,times; empty: no server
        QTest::newRow("on") << QByteArray(R"({"data": {"tracking.server_enable": "1", "tracking.server_addr": "10.1.1.9",
                                             "tracking.server_port": "9999", "tracking.times": "45"}})")
                            << "1,10.1.1.9,9999,45";
        QTest::newRow("numbers instead of strings")
            << QByteArray(R"({"data": {"tracking.server_enable": 0, "tracking.server_port": 8080, "tracking.times": 30}})")
            << "0,,8080,30";
        QTest::newRow("enable missing") << QByteArray(R"({"data": {"tracking.server_addr": "h", "tracking.times": "x"}})")
                                        << "1,h,,0";
        QTest::newRow("empty data") << QByteArray(R"({"data": {}})") << "";
        QTest::newRow("data is an array") << QByteArray(R"({"data": [1, 2]})") << "";
    }

    void directorServer()
    {
        QFETCH(QByteArray, json);
        const auto server = lectern_reply::director_server(lectern_reply::classify(json).object);
        QString read;
        if (server)
            read = QStringLiteral("%1,%2,%3,%4")
                       .arg(int(server->on()))
                       .arg(server->address, server->port)
                       .arg(server->timesNumber());
        QTEST(read, "read");
    }
};

QTEST_APPLESS_MAIN(tst_Lectern)
#include "tst_lectern.moc"
