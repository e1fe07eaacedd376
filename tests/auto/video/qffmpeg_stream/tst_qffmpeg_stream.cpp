// The decoder against a real RTSP server on loopback: picture sizes and colours, key-frame
// mode, the hardware fall-backs, other decoded pixel formats, and opens that fail.
#include "log_capture.h"
#include "picture_probe.h"
#include "recording_presenter.h"
#include "rtsp/rtsp_server_process.h"
#include "smpte_bars.h"
#include "video/decoder_choice.h"
#include "video/qffmpeg.h"
#include "video/rtspthread.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

namespace {
constexpr quint16 kPort = 8554;
constexpr int kPictureTimeoutMs = 10000; // a picture comes within a second; bound for a busy CI
} // namespace

class tst_QFFmpegStream : public QObject
{
    Q_OBJECT

    RtspServerProcess server;

private slots:
    void initTestCase()
    {
        RtspServerProcess::Options options;
        options.port = kPort;
        options.size = QSize(640, 360);
        QVERIFY2(server.start(options), qPrintable(server.errorString()));
    }

    void init()
    {
        gDecoderType = QStringLiteral("NONE");
        gHwAccelEnabled = false;
    }

    void cleanup()
    {
        gDecoderType = QStringLiteral("NONE");
        gHwAccelEnabled = false;
        QCOMPARE(QFFmpeg::instances(), 0);
    }

    void picturesOfRequestedSize_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("camera label") << 1 << QSize(480, 270);
        QTest::newRow("free preview") << 1 << QSize(775, 506);
        QTest::newRow("console small") << 2 << QSize(240, 135);
        QTest::newRow("console large") << 2 << QSize(960, 540);
        QTest::newRow("same as stream") << 5 << QSize(640, 360);
    }

    void picturesOfRequestedSize()
    {
        QFETCH(int, path);
        QFETCH(QSize, size);
        LogCapture logs;
        PictureProbe probe;
        QVERIFY(probe.start(server.url(path), size.width(), size.height()));
        QCOMPARE(probe.decoder->streamWidth(), 640);
        QCOMPARE(probe.decoder->streamHeight(), 360);
        QVERIFY2(probe.waitForPictures(5, kPictureTimeoutMs), qPrintable(logs.lines().join('\n')));
        QCOMPARE(probe.sizes, QList<QSize>{size});
        QCOMPARE(probe.formats, QList<QImage::Format>{QImage::Format_RGB888});
        QString why;
        QVERIFY2(looksLikeSmpteBars(probe.lastPicture, &why), qPrintable(why));
        QCOMPARE(probe.failureCount, 0);

        // A healthy stream stops within one read: far inside Stop's 200 ms and the thread's 3 s.
        const qint64 stopMs = probe.stop();
        QVERIFY2(stopMs < 1000, qPrintable(QString::number(stopMs)));
        QVERIFY(!logs.contains(QStringLiteral("did not finish")));
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Play method cleanup completed")));
        QCOMPARE(probe.failureCount, 0);
        // The options FFmpeg 5 no longer knows were dropped without failing the open.
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Init suscess")));
    }

    void keyFrameModeConvertsOnlyKeyPictures()
    {
        // Both decoders watch the same 25 fps stream with one key frame a second.
        PictureProbe all;
        PictureProbe keys;
        QVERIFY(all.start(server.url(3), 480, 270, true));
        QVERIFY(keys.start(server.url(4), 480, 270, false));
        QVERIFY(keys.waitForPictures(1, kPictureTimeoutMs));
        const int allAtFirstKey = all.pictureCount;
        QElapsedTimer window;
        window.start();
        QVERIFY(keys.waitForPictures(3, kPictureTimeoutMs));
        const qint64 ms = window.elapsed();
        const int allPictures = all.pictureCount - allAtFirstKey;
        // Two key pictures took about two seconds; the all-frames decoder made about 50.
        QVERIFY2(ms > 1200, qPrintable(QString::number(ms)));
        QVERIFY2(allPictures > 8 * 2, qPrintable(QStringLiteral("%1 pictures in %2 ms").arg(allPictures).arg(ms)));
        QString why;
        QVERIFY2(looksLikeSmpteBars(keys.lastPicture, &why), qPrintable(why));
        QCOMPARE(keys.failureCount, 0);
    }

    void hardwareFallsBackToSoftware_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        const QString software = QStringLiteral("QFFmpeg::Hardware acceleration initialization failed, falling back to software decoding");
        const QString none = QStringLiteral("QFFmpeg::Failed to create any hardware device context");
        const QString notSupported = QStringLiteral("QFFmpeg::Hardware acceleration type not supported:");
        const QString toAuto = QStringLiteral("QFFmpeg::Falling back to auto detection mode");
        QTest::newRow("NONE") << QStringLiteral("NONE") << QStringList()
                              << QStringList{QStringLiteral("Hardware"), QStringLiteral("hardware")};
        QTest::newRow("AUTO") << QStringLiteral("AUTO") << QStringList{none, software}
                              << QStringList{notSupported, toAuto};
        QTest::newRow("ANY") << QStringLiteral("ANY") << QStringList{none, software} << QStringList{notSupported};
        QTest::newRow("D3D11VA") << QStringLiteral("D3D11VA")
                                 << QStringList{notSupported + " d3d11va",
                                                QStringLiteral("QFFmpeg::Specified hardware acceleration type D3D11VA is not supported by the system"),
                                                toAuto, none, software}
                                 << QStringList();
        QTest::newRow("DXVA2") << QStringLiteral("DXVA2") << QStringList{notSupported + " dxva2", toAuto, none, software}
                               << QStringList();
        QTest::newRow("QSV") << QStringLiteral("QSV") << QStringList{notSupported + " qsv", toAuto, none, software}
                             << QStringList();
        QTest::newRow("unknown name") << QStringLiteral("VAAPI") << QStringList{software}
                                      << QStringList{notSupported, none};
    }

    void hardwareFallsBackToSoftware()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        gDecoderType = type;
        gHwAccelEnabled = type != QLatin1String("NONE");
        LogCapture logs;
        PictureProbe probe;
        QVERIFY(probe.start(server.url(1), 480, 270));
        // Hardware problems never fail the open; this machine has no decoding hardware.
        QVERIFY(!probe.decoder->hardwareDecoding());
        QVERIFY(probe.waitForPictures(3, kPictureTimeoutMs));
        QString why;
        QVERIFY2(looksLikeSmpteBars(probe.lastPicture, &why), qPrintable(why));
        probe.stop();
        const QString all = logs.lines().join('\n');
        for (const QString &line : expected)
            QVERIFY2(logs.contains(line), qPrintable(line + QStringLiteral("\n--- log:\n") + all));
        for (const QString &line : absent)
            QVERIFY2(!logs.contains(line), qPrintable(line));
        // The named type is tried before the automatic order, not after.
        if (expected.contains(toAutoText())) {
            const QStringList lines = logs.lines();
            int notSupportedAt = -1, autoAt = -1;
            for (int i = 0; i < lines.size(); ++i) {
                if (notSupportedAt < 0 && lines[i].contains(QLatin1String("type not supported")))
                    notSupportedAt = i;
                if (autoAt < 0 && lines[i].contains(toAutoText()))
                    autoAt = i;
            }
            QVERIFY(notSupportedAt >= 0 && notSupportedAt < autoAt);
        }
    }

    void otherDecodedPixelFormats_data()
    {
        QTest::addColumn<QString>("rawFormat");
        QTest::addColumn<QString>("decodedFormat");
        QTest::newRow("4:4:4") << QStringLiteral("Y444") << QStringLiteral("yuv444p");
        QTest::newRow("4:2:2") << QStringLiteral("Y42B") << QStringLiteral("yuv422p");
    }

    // The scaler is made for the format the pictures really have, not for 4:2:0.
    void otherDecodedPixelFormats()
    {
        QFETCH(QString, rawFormat);
        QFETCH(QString, decodedFormat);
        RtspServerProcess other;
        RtspServerProcess::Options options;
        options.port = kPort + 1;
        options.size = QSize(320, 180);
        options.rawFormat = rawFormat;
        QVERIFY2(other.start(options), qPrintable(other.errorString()));
        LogCapture logs;
        PictureProbe probe;
        QVERIFY(probe.start(other.url(1), 480, 270));
        QVERIFY(probe.waitForPictures(3, kPictureTimeoutMs));
        QString why;
        QVERIFY2(looksLikeSmpteBars(probe.lastPicture, &why), qPrintable(why));
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Scaler made for pixel format ") + decodedFormat));
        probe.stop();
    }

    void wrongPathFailsInitCleanly()
    {
        LogCapture logs;
        RecordingPresenter presenter;
        QElapsedTimer clock;
        clock.start();
        {
            PictureProbe probe;
            QVERIFY(!probe.start(server.url(9), 480, 270));
            QVERIFY(probe.decoder && probe.thread);
            QVERIFY(!probe.thread->isRunning());
            probe.stop();
            QVERIFY(!probe.decoder && !probe.thread);
        }
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Init failed:avformat_open_input failed")));
        QVERIFY(logs.contains(QStringLiteral("RtspThread is not running, skip stop operation")));
        QVERIFY(presenter.shown.isEmpty()); // a missing path is no RTSP client error
    }

    void authenticationRequiredShowsOneBox()
    {
        RtspServerProcess guarded;
        RtspServerProcess::Options options;
        options.port = kPort + 2;
        options.size = QSize(320, 180);
        options.auth = QStringLiteral("admin:secret");
        QVERIFY2(guarded.start(options), qPrintable(guarded.errorString()));
        RecordingPresenter presenter;
        LogCapture logs;
        PictureProbe probe;
        // The box is shown while Init runs, from the GUI thread, before Init returns.
        QVERIFY(!probe.start(guarded.url(1), 480, 270));
        QCOMPARE(presenter.texts(),
                 QStringList{QStringLiteral("RTSP authentication failed. Please go to the web page and disable RTSP authentication.")});
        QCOMPARE(presenter.shown.first().title, QStringLiteral("RTSP Connection Error"));
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg ff_log_callback: 401 Unauthorized detected.")));
        probe.stop();

        // With the credentials in the address the same server plays.
        PictureProbe allowed;
        QVERIFY(allowed.start(QStringLiteral("rtsp://admin:secret@127.0.0.1:%1/1").arg(options.port), 480, 270));
        QVERIFY(allowed.waitForPictures(1, kPictureTimeoutMs));
        allowed.stop();
        QCOMPARE(presenter.shown.size(), 1);
    }

private:
    static QString toAutoText() { return QStringLiteral("QFFmpeg::Falling back to auto detection mode"); }
};

QTEST_MAIN(tst_QFFmpegStream)
#include "tst_qffmpeg_stream.moc"
