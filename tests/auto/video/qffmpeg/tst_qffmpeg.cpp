// The decoder alone and against the GStreamer RTSP server on loopback: pictures of the size
// asked for in the right colours, the hardware fall-backs, other pixel formats, opens that
// fail, the frame pool and the warning boxes of FFmpeg's log callback.
#include "log_capture.h"
#include "picture_probe.h"
#include "recording_presenter.h"
#include "rtsp/rtsp_server_process.h"
#include "smpte_bars.h"
#include "video/decoder_choice.h"
#include "video/ffmpeg_library.h"
#include "video/qffmpeg.h"
#include "video/rtspthread.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <thread>

extern "C" {
#include <libavutil/log.h>
}

namespace {
constexpr quint16 kPort = 8554;
constexpr int kPictureTimeoutMs = 10000; // a picture comes within a second; bound for a busy machine
const QString kAuthText =
    QStringLiteral("RTSP authentication failed. Please go to the web page and disable RTSP authentication.");
const QString kSoftware =
    QStringLiteral("QFFmpeg::Hardware acceleration initialization failed, falling back to software decoding");
const QString kNoDevice = QStringLiteral("QFFmpeg::Failed to create any hardware device context");
const QString kNotSupported = QStringLiteral("QFFmpeg::Hardware acceleration type not supported:");
const QString kToAuto = QStringLiteral("QFFmpeg::Falling back to auto detection mode");
} // namespace

class tst_QFFmpeg : public QObject
{
    Q_OBJECT

    RtspServerProcess server;  // 640x360, I420
    RtspServerProcess y444;    // decodes to yuv444p
    RtspServerProcess guarded; // asks for a password

private slots:
    void initTestCase()
    {
        // As after the program's first open: every decoder below finds FFmpeg loaded when it is
        // made (the first open's own load is a row of tst_ffmpeg_library).
        QVERIFY(ffmpeg_library::load());
        const struct {
            RtspServerProcess *process;
            QSize size;
            const char *rawFormat;
            const char *auth;
        } servers[] = {{&server, {640, 360}, "I420", ""},
                       {&y444, {320, 180}, "Y444", ""},
                       {&guarded, {320, 180}, "I420", "admin:secret"}};
        for (const auto &s : servers) {
            RtspServerProcess::Options options;
            options.port = quint16(kPort + (&s - servers));
            options.size = s.size;
            options.rawFormat = QString::fromLatin1(s.rawFormat);
            options.auth = QString::fromLatin1(s.auth);
            QVERIFY2(s.process->start(options), qPrintable(s.process->errorString()));
        }
    }

    void cleanup()
    {
        gDecoderType = QStringLiteral("NONE");
        gHwAccelEnabled = false;
        QCOMPARE(QFFmpeg::instances(), 0);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("decoderType");
        QTest::addColumn<QSize>("stream");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QStringList>("expectedLog"); // in this order
        QTest::addColumn<QStringList>("absentLog");

        const QSize big(640, 360), small(320, 180), label(480, 270);
        const QString none = QStringLiteral("NONE");
        const QStringList software{QStringLiteral("Hardware"), QStringLiteral("hardware"),
                                   QStringLiteral("Scaler made for")};
        QTest::newRow("smaller") << server.url(1) << none << big << label << QStringList() << software;
        QTest::newRow("same as the stream") << server.url(5) << none << big << big << QStringList() << software;
        QTest::newRow("password in the address")
            << QStringLiteral("rtsp://admin:secret@127.0.0.1:%1/1").arg(kPort + 2) << none << small << label
            << QStringList() << software;
        // The scaler is made for the format the pictures really have, not for 4:2:0.
        QTest::newRow("4:4:4") << y444.url(1) << none << small << label
                               << QStringList{QStringLiteral("QFFmpeg::Scaler made for pixel format yuv444p")}
                               << QStringList();
        // This machine has no decoding hardware: every choice ends in software decoding, a named
        // type after the automatic order was tried.
        QTest::newRow("AUTO") << server.url(1) << QStringLiteral("AUTO") << big << label
                              << QStringList{kNoDevice, kSoftware} << QStringList{kNotSupported, kToAuto};
        QTest::newRow("D3D11VA")
            << server.url(1) << QStringLiteral("D3D11VA") << big << label
            << QStringList{kNotSupported + " d3d11va",
                           QStringLiteral("QFFmpeg::Specified hardware acceleration type D3D11VA is not supported by the system"),
                           kToAuto, kNoDevice, kSoftware}
            << QStringList();
        QTest::newRow("unknown name") << server.url(1) << QStringLiteral("VAAPI") << big << label
                                      << QStringList{kSoftware} << QStringList{kNotSupported, kNoDevice};
    }

    void pictures()
    {
        QFETCH(QString, url);
        QFETCH(QString, decoderType);
        QFETCH(QSize, stream);
        QFETCH(QSize, picture);
        QFETCH(QStringList, expectedLog);
        QFETCH(QStringList, absentLog);
        gDecoderType = decoderType;
        gHwAccelEnabled = decoderType != QLatin1String("NONE");
        LogCapture logs;
        RecordingPresenter presenter;
        PictureProbe probe;
        QVERIFY(probe.start(url, picture.width(), picture.height()));
        QCOMPARE(QSize(probe.decoder->streamWidth(), probe.decoder->streamHeight()), stream);
        QVERIFY(!probe.decoder->hardwareDecoding());
        QCOMPARE(probe.decoder->analysisCapUs(), qint64(1000000)); // FFmpeg took the 1 s cap
        QVERIFY2(probe.waitForPictures(5, kPictureTimeoutMs), qPrintable(logs.lines().join('\n')));
        QCOMPARE(probe.sizes, QList<QSize>{picture});
        QCOMPARE(probe.formats, QList<QImage::Format>{QImage::Format_RGB888});
        QString why;
        QVERIFY2(looksLikeSmpteBars(probe.lastPicture, &why), qPrintable(why));
        probe.stop();
        QCOMPARE(probe.failureCount, 0);
        QVERIFY(presenter.shown.isEmpty());

        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Init suscess")));
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Play method cleanup completed")));
        const QStringList lines = logs.lines();
        auto at = lines.cbegin();
        for (const QString &text : qAsConst(expectedLog)) {
            at = std::find_if(at, lines.cend(), [&](const QString &line) { return line.contains(text); });
            QVERIFY2(at != lines.cend(), qPrintable(text + QStringLiteral("\n--- log:\n") + lines.join('\n')));
            ++at;
        }
        for (const QString &text : qAsConst(absentLog))
            QVERIFY2(!logs.contains(text), qPrintable(text));
    }

    void opensThatFail_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("box");
        QTest::newRow("refused port") << QStringLiteral("rtsp://127.0.0.1:1/1") << QString();
        QTest::newRow("missing path") << server.url(9) << QString(); // no RTSP client error
        // FFmpeg reports the 401 while Init runs in the GUI thread: the box comes at once.
        QTest::newRow("password required") << guarded.url(1) << kAuthText;
    }

    // A decoder that never opened is torn down once, by the simple clean-up, with no waits.
    void opensThatFail()
    {
        QFETCH(QString, url);
        QFETCH(QString, box);
        LogCapture logs;
        RecordingPresenter presenter;
        QElapsedTimer clock;
        clock.start();
        {
            PictureProbe probe;
            QVERIFY(!probe.start(url, 480, 270));
            QVERIFY(!probe.thread->isRunning());
            QCOMPARE(presenter.texts(), box.isEmpty() ? QStringList() : QStringList{box});
            probe.stop();
            QVERIFY(!probe.decoder && !probe.thread);
        }
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::Init failed:avformat_open_input failed")));
        QCOMPARE(logs.count(QStringLiteral("QFFmpeg::QFFmpeg was not properly initialized, performing simple cleanup")), 1);
        QVERIFY(!logs.contains(QStringLiteral("Waiting for Play loop")));
        QVERIFY(logs.contains(QStringLiteral("RtspThread is not running, skip stop operation")));
        QVERIFY(logs.contains(QStringLiteral("QFFmpeg::QFFmpeg destructor completed successfully")));
        // A codec context that never opened is neither flushed nor freed twice.
        QVERIFY(!logs.contains(QStringLiteral("QFFmpeg::Successfully freed codec context")));
    }

    // The pool keeps at most kFramePoolLimit spare frames and goes with the last decoder.
    void framePool()
    {
        QList<AVFrame *> frames;
        for (int i = 0; i < QFFmpeg::kFramePoolLimit + 2; ++i)
            frames.append(QFFmpeg::acquireFrame());
        for (AVFrame *frame : qAsConst(frames))
            QFFmpeg::releaseFrame(frame);
        QCOMPARE(QFFmpeg::framePoolSize(), QFFmpeg::kFramePoolLimit);
        {
            QFFmpeg a;
            QFFmpeg b;
            QCOMPARE(QFFmpeg::instances(), 2);
        }
        QCOMPARE(QFFmpeg::framePoolSize(), 0);
    }

    void logCallbackBoxes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("box"); // empty: none

        const QString denied = QStringLiteral("method DESCRIBE failed: 401 Unauthorized");
        QTest::newRow("401 on the GUI thread") << int(AV_LOG_ERROR) << denied << false << 1 << kAuthText;
        QTest::newRow("401 from a worker") << int(AV_LOG_ERROR) << denied << true << 1 << kAuthText;
        QTest::newRow("one box per error") << int(AV_LOG_ERROR) << QStringLiteral("Server returned 4XX Client Error")
                                           << true << 3
                                           << QStringLiteral("RTSP client error occurred. Please check the URL "
                                                             "format and network connectivity.");
        QTest::newRow("5xx fatal") << int(AV_LOG_FATAL) << QStringLiteral("5XX Server Error reply") << true << 1
                                   << QStringLiteral("RTSP server error occurred. Please check if the streaming "
                                                     "service is available.");
        QTest::newRow("warning level") << int(AV_LOG_WARNING) << denied << false << 1 << QString();
        QTest::newRow("other error") << int(AV_LOG_ERROR) << QStringLiteral("method DESCRIBE failed: 404 Not Found")
                                     << true << 1 << QString();
    }

    // Widgets live in the GUI thread: a box for an error logged on a decoding thread waits in the
    // GUI thread's queue.
    void logCallbackBoxes()
    {
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(bool, fromWorker);
        QFETCH(int, times);
        QFETCH(QString, box);
        RecordingPresenter presenter;
        QFFmpeg decoder; // installs the callback
        const QByteArray bytes = message.toUtf8();
        auto logIt = [&] {
            for (int i = 0; i < times; ++i)
                av_log(nullptr, level, "%s", bytes.constData());
        };
        if (fromWorker) {
            std::thread worker(logIt);
            worker.join();
            QVERIFY(presenter.shown.isEmpty()); // not shown on the worker thread
        } else {
            logIt();
        }
        QCoreApplication::processEvents();
        QCOMPARE(presenter.shown.size(), box.isEmpty() ? 0 : times);
        for (const msgbox::Request &shown : qAsConst(presenter.shown)) {
            QCOMPARE(shown.text, box);
            QCOMPARE(shown.title, QStringLiteral("RTSP Connection Error"));
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(shown.parent, nullptr);
        }
    }
};

QTEST_MAIN(tst_QFFmpeg)
#include "tst_qffmpeg.moc"
