// Requests to a lectern-mode camera's HTTP interface: the URL with its login, the form bodies
// and the JSON bodies, byte for byte.
#include "protocol/lectern_request.h"

#include <QJsonDocument>
#include <QtTest>

using namespace lectern_request;

class tst_LecternRequest : public QObject
{
    Q_OBJECT

private slots:
    void cameraUrl_data()
    {
        QTest::addColumn<QString>("addressField");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("decodedUser");
        QTest::addColumn<QString>("decodedPassword");

        // Plain logins give the text of the parts pasted together.
        QTest::newRow("factory login")
            << "192.168.1.100" << "" << "" << "getfulltrack"
            << "http://qetul:qetul@192.168.1.100/cgi-bin/param.cgi?getfulltrack" << "192.168.1.100" << "qetul"
            << "qetul";
        QTest::newRow("camera's login") << "10.0.0.5" << "admin" << "Secret9" << "postfulltrack2"
                                        << "http://admin:Secret9@10.0.0.5/cgi-bin/param.cgi?postfulltrack2"
                                        << "10.0.0.5" << "admin" << "Secret9";
        QTest::newRow("only the password told")
            << "10.0.0.5" << "" << "pw" << "get_path" << "http://qetul:pw@10.0.0.5/cgi-bin/param.cgi?get_path"
            << "10.0.0.5" << "qetul" << "pw";
        QTest::newRow("address with a note") << "192.168.1.100/teacher close-up" << "" << "" << "effect_area"
                                             << "http://qetul:qetul@192.168.1.100/cgi-bin/param.cgi?effect_area"
                                             << "192.168.1.100" << "qetul" << "qetul";
        // Characters that end the login or the authority when pasted stay in the password
        // (a ":" after the first one is part of the password as it stands).
        QTest::newRow("password with @") << "10.0.0.5" << "admin" << "p@ss" << "getfulltrack"
                                         << "http://admin:p%40ss@10.0.0.5/cgi-bin/param.cgi?getfulltrack"
                                         << "10.0.0.5" << "admin" << "p@ss";
        QTest::newRow("password with /") << "10.0.0.5" << "admin" << "a/b" << "getfulltrack"
                                         << "http://admin:a%2Fb@10.0.0.5/cgi-bin/param.cgi?getfulltrack"
                                         << "10.0.0.5" << "admin" << "a/b";
        QTest::newRow("password with #") << "10.0.0.5" << "admin" << "a#b" << "getfulltrack"
                                         << "http://admin:a%23b@10.0.0.5/cgi-bin/param.cgi?getfulltrack"
                                         << "10.0.0.5" << "admin" << "a#b";
        QTest::newRow("password with ?") << "10.0.0.5" << "admin" << "a?b" << "getfulltrack"
                                         << "http://admin:a%3Fb@10.0.0.5/cgi-bin/param.cgi?getfulltrack"
                                         << "10.0.0.5" << "admin" << "a?b";
        QTest::newRow("password with :") << "10.0.0.5" << "admin" << "a:b" << "getfulltrack"
                                         << "http://admin:a:b@10.0.0.5/cgi-bin/param.cgi?getfulltrack"
                                         << "10.0.0.5" << "admin" << "a:b";
        QTest::newRow("user with @ and :") << "10.0.0.5" << "a@b:c" << "pw" << "getfulltrack"
                                           << "http://a%40b%3Ac:pw@10.0.0.5/cgi-bin/param.cgi?getfulltrack"
                                           << "10.0.0.5" << "a@b:c" << "pw";
        QTest::newRow("password of every kind") << "127.0.0.2" << "admin" << "x@y/z#w?v:u%t" << "getfulltrack"
                                                << "http://admin:x%40y%2Fz%23w%3Fv:u%25t@127.0.0.2/cgi-bin/param.cgi?getfulltrack"
                                                << "127.0.0.2" << "admin" << "x@y/z#w?v:u%t";
    }

    void cameraUrl()
    {
        QFETCH(QString, addressField);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, action);
        const QUrl url = camera_url(addressField, user, password, action);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QTEST(QString::fromLatin1(url.toEncoded()), "encoded");
        QTEST(url.host(), "host");
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QCOMPARE(url.port(), -1); // the camera's own port 80
        QCOMPARE(url.path(), QStringLiteral("/cgi-bin/param.cgi"));
        QCOMPARE(url.query(), action);
        QTEST(url.userName(QUrl::FullyDecoded), "decodedUser");
        QTEST(url.password(QUrl::FullyDecoded), "decodedPassword");
        // Parsed back from its text, the URL names the same host and login.
        const QUrl again(QString::fromLatin1(url.toEncoded()), QUrl::StrictMode);
        QCOMPARE(again.host(), url.host());
        QCOMPARE(again.password(QUrl::FullyDecoded), url.password(QUrl::FullyDecoded));
    }

    void loggableHasNoPassword_data() { cameraUrl_data(); }
    void loggableHasNoPassword()
    {
        QFETCH(QString, addressField);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, action);
        QFETCH(QString, host);
        QFETCH(QString, decodedUser);
        QFETCH(QString, decodedPassword);
        const QString text = loggable(camera_url(addressField, user, password, action));
        const QUrl back(text);
        QVERIFY2(back.password().isEmpty(), qPrintable(text));
        QCOMPARE(back.userName(QUrl::FullyDecoded), decodedUser);
        if (decodedPassword != decodedUser) {
            QVERIFY2(!text.contains(decodedPassword), qPrintable(text));
            QVERIFY2(!text.contains(QString::fromLatin1(QUrl::toPercentEncoding(decodedPassword))), qPrintable(text));
        }
        QVERIFY2(text.contains(host + QStringLiteral("/cgi-bin/param.cgi?") + action), qPrintable(text));
    }

    void addressThatIsNoHost_data()
    {
        QTest::addColumn<QString>("addressField");
        QTest::newRow("empty") << "";
        QTest::newRow("blank inside") << "192.168 .1.100";
        QTest::newRow("at sign") << "evil.example@10.0.0.1";
        QTest::newRow("only a note") << "/teacher";
    }
    void addressThatIsNoHost()
    {
        QFETCH(QString, addressField);
        const QUrl url = camera_url(addressField, QString(), QString(), QStringLiteral("getfulltrack"));
        QVERIFY2(!url.isValid() || url.host().isEmpty(), qPrintable(url.toString()));
    }

    void formPair_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pair");
        QTest::newRow("address") << "192.168.1.200" << "k=192.168.1.200";
        QTest::newRow("minus one") << "-1" << "k=-1";
        QTest::newRow("empty") << "" << "k=";
        QTest::newRow("ampersand") << "a&b" << "k=a%26b";
        QTest::newRow("equals") << "a=b" << "k=a%3Db";
        QTest::newRow("plus") << "1+1" << "k=1%2B1";
        QTest::newRow("percent") << "50%" << "k=50%25";
        QTest::newRow("blank") << "a b" << "k=a%20b";
        QTest::newRow("line feed") << "a\nb" << "k=a%0Ab";
        QTest::newRow("non-ASCII") << QString::fromUtf8("\xE8\xAE\xB2\xE5\x8F\xB0") << "k=%E8%AE%B2%E5%8F%B0";
        QTest::newRow("unreserved") << "aZ09-._~" << "k=aZ09-._~";
    }
    void formPair()
    {
        QFETCH(QString, value);
        QTEST(form_pair(QStringLiteral("k"), value), "pair");
    }

    // A body of awkward values splits back into exactly its pairs.
    void formBodyRoundTrip()
    {
        const QVector<FormItem> items = {{QStringLiteral("tracking.server_addr"), QStringLiteral("a&b=c")},
                                         {QStringLiteral("tracking.server_port"), QStringLiteral("80+1 %")},
                                         {QStringLiteral("tracking.times"), QString()},
                                         {QStringLiteral("x"), QString::fromUtf8("\xC3\xA9&&")}};
        const QString body = form_body(items);
        const QStringList pairs = body.split(QLatin1Char('&'));
        QCOMPARE(pairs.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            const int eq = pairs.at(i).indexOf(QLatin1Char('='));
            QVERIFY(eq > 0);
            QCOMPARE(QUrl::fromPercentEncoding(pairs.at(i).left(eq).toLatin1()), items.at(i).key);
            QCOMPARE(QUrl::fromPercentEncoding(pairs.at(i).mid(eq + 1).toLatin1()), items.at(i).value);
        }
    }

    void serverBody_data()
    {
        QTest::addColumn<QString>("enable");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("times");
        QTest::addColumn<QString>("body");
        QTest::newRow("on") << "1" << "192.168.1.200" << "9999" << "120"
                            << "tracking.server_enable=1&tracking.server_addr=192.168.1.200&tracking.server_port=9999"
                               "&tracking.times=120";
        QTest::newRow("neither radio") << "" << "10.0.0.9" << "80" << "3"
                                       << "tracking.server_enable=&tracking.server_addr=10.0.0.9&tracking.server_port=80"
                                          "&tracking.times=3";
        QTest::newRow("address with & and =")
            << "0" << "host&tracking.server_enable=1" << "9999" << "120"
            << "tracking.server_enable=0&tracking.server_addr=host%26tracking.server_enable%3D1"
               "&tracking.server_port=9999&tracking.times=120";
    }
    void serverBody()
    {
        QFETCH(QString, enable);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, times);
        QTEST(server_body(enable, address, port, times), "body");
    }

    void startPosition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::newRow("current location") << 0 << "-1";
        QTest::newRow("preset 1") << 1 << "1";
        QTest::newRow("no entry") << -1 << "1";
        QTest::newRow("beyond the list") << 7 << "1";
    }
    void startPosition()
    {
        QFETCH(int, index);
        QTEST(start_position_value(index), "value");
    }

    void jsonBodies()
    {
        const QByteArray path = json_body(track_conf_request());
        QCOMPARE(path, QByteArray("{\n    \"path\": \"/data/track.conf\"\n}\n"));

        const QByteArray area = json_body(effect_area(40, 80, 1200, 640));
        const QJsonObject back = QJsonDocument::fromJson(area).object();
        QCOMPARE(back.size(), 4);
        QCOMPARE(back.value(QStringLiteral("tracking.area.left_up_x")), QJsonValue(40));
        QCOMPARE(back.value(QStringLiteral("tracking.area.left_up_y")), QJsonValue(80));
        QCOMPARE(back.value(QStringLiteral("tracking.area.right_down_x")), QJsonValue(1200));
        QCOMPARE(back.value(QStringLiteral("tracking.area.right_down_y")), QJsonValue(640));
        // Integers, not decimals, and the indented form.
        QVERIFY2(area.contains("\"tracking.area.right_down_x\": 1200,\n"), area.constData());
    }
};

QTEST_APPLESS_MAIN(tst_LecternRequest)
#include "tst_lectern_request.moc"
