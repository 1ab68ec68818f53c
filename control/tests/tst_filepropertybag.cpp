/*
 * Tests FilePropertyBag, a store of key = value text lines. parse reads text, ReadProperty
 * converts a stored value to the type of the given default, WriteProperty and toText produce text,
 * and save and load move that text through files. problems gathers one entry per rejected line or
 * value. Keys are matched in any case and kept in lower case. The rows cover numbers, 16-bit
 * flags, system colours, quoted and unquoted text, pictures, comments, byte order marks,
 * duplicates and file failures.
 */
#include "quartzel/propertybag.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using quartzel::FilePropertyBag;

class tst_FilePropertyBag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<int>("problems");

        // The default's type decides how the stored text is converted, and read checks the result
        // has that same type.
        const QVariant zero32 = QVariant::fromValue(qint32(0));
        const QVariant zero16 = QVariant::fromValue(qint16(0));
        const QVariant text = QVariant(QStringLiteral("default"));
        // Written unsigned, the same 32 bits read 2147483663, since -2147483633 + 4294967296 =
        // 2147483663; both spellings must give this signed value.
        const QVariant buttonFace = QVariant::fromValue(qint32(-2147483633));

        QTest::newRow("lower-case key read by its property name") << QByteArray("alarmcolor = 255\n") << "AlarmColor" << zero32 << QVariant::fromValue(qint32(255)) << 0;
        QTest::newRow("system colour written unsigned") << QByteArray("backcolor = 2147483663") << "BackColor" << zero32 << buttonFace << 0;
        QTest::newRow("system colour written signed") << QByteArray("backcolor = -2147483633") << "BackColor" << zero32 << buttonFace << 0;
        // 4294967296 is one past the largest unsigned 32-bit value, so it is rejected with one
        // problem.
        QTest::newRow("colour beyond 32 bits gives the default") << QByteArray("backcolor = 4294967296") << "BackColor" << zero32 << zero32 << 1;
        // A true flag reads back as -1.
        QTest::newRow("flag written as true") << QByteArray("flash = true") << "Flash" << zero16 << QVariant::fromValue(qint16(-1)) << 0;
        // 70000 exceeds qint16's maximum of 32767.
        QTest::newRow("16-bit value out of range gives the default") << QByteArray("mousepointer = 70000") << "MousePointer" << zero16 << zero16 << 1;
        QTest::newRow("not a number gives the default") << QByteArray("timeformat = two") << "TimeFormat" << zero32 << zero32 << 1;
        QTest::newRow("quoted text keeps its blanks") << QByteArray("alarmtime = \" 7:00 \"") << "AlarmTime" << text << QVariant(" 7:00 ") << 0;
        QTest::newRow("quoted text with escapes") << QByteArray("alarmtime = \"a\\\"b\\\\c\"") << "AlarmTime" << text << QVariant("a\"b\\c") << 0;
        QTest::newRow("unquoted text is trimmed") << QByteArray("alarmtime =   12:00:00 AM  ") << "AlarmTime" << text << QVariant("12:00:00 AM") << 0;
        QTest::newRow("unterminated quote skips the line") << QByteArray("alarmtime = \"abc") << "AlarmTime" << text << text << 1;
        QTest::newRow("backslash at the end skips the line") << QByteArray("alarmtime = \"abc\\") << "AlarmTime" << text << text << 1;
        QTest::newRow("unknown escape skips the line") << QByteArray("alarmtime = \"a\\qb\"") << "AlarmTime" << text << text << 1;
        QTest::newRow("text after the closing quote skips the line") << QByteArray("alarmtime = \"a\" b") << "AlarmTime" << text << text << 1;
        // A rejected line does not stop the lines after it from being read.
        QTest::newRow("line without an equals sign is skipped") << QByteArray("garbage\nstyle = 1") << "Style" << zero32 << QVariant::fromValue(qint32(1)) << 1;
        QTest::newRow("line without a key is skipped") << QByteArray("= 5") << "" << zero32 << zero32 << 1;
        // A second occurrence of a key in another case counts as a problem, but its value replaces
        // the first.
        QTest::newRow("a later duplicate counts") << QByteArray("style = 0\nSTYLE = 1") << "Style" << zero32 << QVariant::fromValue(qint32(1)) << 1;
        // A byte order mark is skipped at the start of the text and also after leading blanks on a
        // later line, and CRLF endings are accepted.
        QTest::newRow("byte order mark and CRLF") << QByteArray("\xEF\xBB\xBFstyle = 1\r\n") << "Style" << zero32 << QVariant::fromValue(qint32(1)) << 0;
        QTest::newRow("byte order mark opening a later line") << QByteArray("a = 1\n \xEF\xBB\xBFstyle = 1") << "Style" << zero32 << QVariant::fromValue(qint32(1)) << 0;
        // Lines starting with '#' or ';' are comments and raise no problem.
        QTest::newRow("comment lines") << QByteArray("# saved form\n; other\nstyle = 1") << "Style" << zero32 << QVariant::fromValue(qint32(1)) << 0;
        QTest::newRow("absent key gives the default") << QByteArray("") << "Style" << QVariant::fromValue(qint32(7)) << QVariant::fromValue(qint32(7)) << 0;
        // Only the first equals sign separates key from value.
        QTest::newRow("value with an equals sign") << QByteArray("alarmtime = a=b") << "AlarmTime" << text << QVariant("a=b") << 0;
        // Invalid UTF-8 is decoded as QString::fromUtf8 decodes it and counts no problem.
        QTest::newRow("invalid UTF-8 reads without a crash") << QByteArray("alarmtime = \xff\xfe\x80") << "AlarmTime" << text << QVariant(QString::fromUtf8("\xff\xfe\x80")) << 0;
    }

    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);
        QFETCH(int, problems);

        FilePropertyBag bag;
        bag.parse(text);
        const QVariant got = bag.ReadProperty(key, defaultValue);
        QCOMPARE(got.metaType(), defaultValue.metaType());
        QCOMPARE(got, expected);
        QCOMPARE(bag.problems().size(), problems);
    }

    void pictureThatIsNotAnImageGivesTheDefault()
    {
        FilePropertyBag bag;
        // Valid base64 that does not decode to an image gives the null default and one problem.
        bag.parse("mouseicon = bm90IGEgcGljdHVyZQ==\n");
        QVERIFY(bag.ReadProperty(QStringLiteral("MouseIcon"), QVariant::fromValue(QPixmap())).value<QPixmap>().isNull());
        QCOMPARE(bag.problems().size(), 1);
    }

    void writtenValuesReadBack_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("32-bit colour") << QVariant::fromValue(qint32(16711680));
        QTest::newRow("system colour") << QVariant::fromValue(qint32(-2147483633));
        QTest::newRow("flag true") << QVariant::fromValue(qint16(-1));
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("text with blanks, quotes and a line break") << QVariant(QStringLiteral(" a \"b\"\nc\\ "));
        QTest::newRow("text that starts with a quote") << QVariant(QStringLiteral("\"x"));
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgb(1, 2, 3));
        QTest::newRow("picture") << QVariant::fromValue(QPixmap::fromImage(image));
        QTest::newRow("no picture") << QVariant::fromValue(QPixmap());
    }

    void writtenValuesReadBack()
    {
        QFETCH(QVariant, value);
        FilePropertyBag out;
        out.WriteProperty(QStringLiteral("SomeKey"), value);
        // The key is stored in lower case whatever case it was written in.
        QCOMPARE(out.keys(), QStringList{QStringLiteral("somekey")});

        FilePropertyBag in;
        in.parse(out.toText());
        QCOMPARE(in.problems(), QStringList());
        // The default carries only the type, so the value can only come from the parsed text.
        const QVariant back = in.ReadProperty(QStringLiteral("SOMEKEY"), QVariant(value.metaType()));
        // Pixmaps are compared through their images converted to one format, since QPixmap has no
        // equality operator.
        if (value.metaType().id() == QMetaType::QPixmap)
            QCOMPARE(back.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32),
                     value.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32));
        else
            QCOMPARE(back, value);
    }

    void saveAndLoadAFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("frmMain.bag"));
        FilePropertyBag out;
        out.WriteProperty(QStringLiteral("Style"), QVariant::fromValue(qint32(1)));
        out.WriteProperty(QStringLiteral("AlarmTime"), QStringLiteral("12:00:00 AM"));
        QVERIFY(out.save(path));
        FilePropertyBag in;
        QVERIFY(in.load(path));
        // Keys keep the order they were written in.
        QCOMPARE(in.keys(), (QStringList{"style", "alarmtime"}));
        QCOMPARE(in.rawValue(QStringLiteral("AlarmTime")), QStringLiteral("12:00:00 AM"));

        // Saving into a folder that does not exist fails, as does loading an absent file.
        QVERIFY(!out.save(dir.filePath(QStringLiteral("missing/folder/frmMain.bag"))));
        QVERIFY(!in.load(dir.filePath(QStringLiteral("absent.bag"))));
        QCOMPARE(in.keys().size(), 2); // a failed load keeps what was there
    }

    void oversizedFileIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.bag"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file one byte past 1 MiB must be refused with one problem.
        QVERIFY(f.resize((1 << 20) + 1));
        f.close();
        FilePropertyBag bag;
        QVERIFY(!bag.load(path));
        QCOMPARE(bag.problems().size(), 1);
    }
};

// Creates an application object, which QPixmap needs.
QTEST_MAIN(tst_FilePropertyBag)
#include "tst_filepropertybag.moc"
