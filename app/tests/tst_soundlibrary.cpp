// Finding and loading the sound library: the module built beside the program, and what the
// program is left with when the module is missing or is no library at all.

#include "common/regularfile.h"
#include "sound/soundlibrary.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <future>

using namespace belvane;

class tst_SoundLibrary : public QObject
{
    Q_OBJECT

private slots:
    void loading_data()
    {
        QTest::addColumn<QStringList>("folders"); // "module": the built module's folder
        QTest::addColumn<QByteArray>("moduleBytes"); // written into the first folder when not empty
        QTest::addColumn<QString>("warning"); // empty: loads without a word
        QTest::newRow("the built module")
            << QStringList{QStringLiteral("module")} << QByteArray() << QString();
        QTest::newRow("the built module in the second folder looked at")
            << QStringList{QStringLiteral("empty"), QStringLiteral("module")} << QByteArray() << QString();
        QTest::newRow("no module in any folder")
            << QStringList{QStringLiteral("empty")} << QByteArray() << QStringLiteral("could not find");
        QTest::newRow("no folders (no application folder)")
            << QStringList{} << QByteArray() << QStringLiteral("could not find");
        QTest::newRow("a file by the module's name that is no library")
            << QStringList{QStringLiteral("empty")} << QByteArray("\x7f" "ELF but not really")
            << QStringLiteral("could not load");
    }

    void loading()
    {
        QFETCH(QStringList, folders);
        QFETCH(QByteArray, moduleBytes);
        QFETCH(QString, warning);

        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        for (QString &folder : folders)
            folder = folder == QLatin1String("module") ? QFileInfo(QString::fromUtf8(testpaths::soundModule)).path()
                                                       : empty.path();
        if (!moduleBytes.isEmpty()) {
            QFile f(QDir(empty.path()).filePath(SoundLibraryLoader::moduleFileName()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(moduleBytes);
        }

        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)
                                                                  + QStringLiteral(".*no sound can be played")));
        // Said once, however often the library is asked for.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        SoundLibraryLoader loader(folders);
        // The first use may come from any thread, and from two at once.
        auto other = std::async(std::launch::async, [&] { return loader.library(); });
        SoundLibrary *library = loader.library();
        QCOMPARE(other.get(), library);
        QCOMPARE(loader.library(), library);

        QCOMPARE(library != nullptr, warning.isEmpty());
        if (!library)
            return;
        QVERIFY(library->isPlayable(openRegularFile(QString::fromUtf8(testpaths::bellsWav))));
        QVERIFY(!library->isPlayable(openRegularFile(QString::fromUtf8(testpaths::soundModule))));
        QVERIFY(!library->isPlayable(-1));
    }
};

QTEST_GUILESS_MAIN(tst_SoundLibrary)
#include "tst_soundlibrary.moc"
