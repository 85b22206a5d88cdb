// The preference store as the file system meets it: reads that see one save
// whole, files too large to read, folders that cannot be searched, saves
// that keep what else the file holds, and saves killed half-way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "platform/display_preferences.h"
#include "platform/registry_key.h"
#include "tests/platform/registry_test_files.h"

namespace {

using platform::DisplayPreferences;
using platform::ERegistryException;
using platform::RegistryKey;
using platform_test::SettingsFolder;

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegistryException& error) {
        return error.what();
    }
    return "<no error>";
}

bool IsWholeSave(const DisplayPreferences& prefs, double first, double second) {
    return (prefs.IntegerDegrees && prefs.Longitude == first && prefs.Latitude == -first) ||
           (!prefs.IntegerDegrees && prefs.Longitude == second && prefs.Latitude == -second);
}

TEST(SettingsStore, ALoadSeesASaveRunningBesideItWholeOrNotAtAll) {
    SettingsFolder folder;
    {
        RegistryKey key(folder.Path());
        platform::SaveDisplayPreferences(key, {true, 1.0, -1.0});
    }
    std::atomic<bool> stop{false};
    std::thread saver([&] {
        RegistryKey key(folder.Path());
        for (int i = 0; !stop; ++i) {
            platform::SaveDisplayPreferences(key, i % 2 == 0 ? DisplayPreferences{false, 2.5, -2.5}
                                                             : DisplayPreferences{true, 1.0, -1.0});
        }
    });
    int mixed = 0;
    for (int i = 0; i < 300; ++i) {
        DisplayPreferences prefs;
        platform::LoadDisplayPreferences(RegistryKey(folder.Path()), prefs);
        mixed += IsWholeSave(prefs, 1.0, 2.5) ? 0 : 1;
    }
    stop = true;
    saver.join();
    EXPECT_EQ(mixed, 0);
}

TEST(SettingsStore, AFileLargerThanOneMebibyteIsRefusedAndKept) {
    SettingsFolder folder;
    // Valid lines, one byte too many.
    QByteArray contents = "[General]\nIntegerDegrees=0\n";
    contents += QByteArray(1024 * 1024 + 1 - contents.size() - 1, ';') + '\n';
    folder.WriteByHand(contents);
    const RegistryKey key(folder.Path());
    const std::string error = ErrorOf([&] { key.Read(QStringLiteral("IntegerDegrees")); });
    EXPECT_NE(error.find("cannot be read: it is larger than 1 MiB"), std::string::npos) << error;
    EXPECT_NE(error.find(QDir::toNativeSeparators(folder.Path()).toStdString()), std::string::npos);
    RegistryKey writer(folder.Path());
    EXPECT_THROW(platform::SaveDisplayPreferences(writer, {true, 1.0, 2.0}), ERegistryException);
    EXPECT_EQ(folder.Contents(), contents);

    // A huge file (sparse: it takes no room on the disk) is refused as fast.
    QFile huge(folder.Path());
    ASSERT_TRUE(huge.resize(qint64{100} * 1024 * 1024));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(key.Read(QStringLiteral("IntegerDegrees")), ERegistryException);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// A path the system cannot look through is the same error as a file that
// cannot be read, never the defaults of a file that is not there. (The
// tests run as root on the project's machines, where a folder without the
// search right is searched all the same; a file or a loop of links where a
// folder should be gives the same kind of error to every user.)
TEST(SettingsStore, APathThatCannotBeLookedThroughIsAFileThatCannotBeRead) {
    QTemporaryDir dir;
    const QString fileAsFolder = dir.filePath(QStringLiteral("file"));
    QFile(fileAsFolder).open(QIODevice::WriteOnly);
    const QString loop = dir.filePath(QStringLiteral("loop"));
    ASSERT_TRUE(QFile::link(loop, loop));
    for (const QString& folder : {fileAsFolder, loop}) {
        const QString path = folder + QStringLiteral("/Quillon/Selvar.ini");
        SCOPED_TRACE(path.toStdString());
        const std::string error = ErrorOf([&] { RegistryKey key(path); });
        EXPECT_NE(error.find("The settings file " + QDir::toNativeSeparators(path).toStdString() +
                             " cannot be read: "),
                  std::string::npos)
            << error;
    }
}

TEST(SettingsStore, AFolderWithoutTheRightToSearchItIsAFileThatCannotBeRead) {
    SettingsFolder closed;
    closed.WriteByHand("[General]\nIntegerDegrees=0\n");
    const QString folder = QFileInfo(closed.Path()).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (QFileInfo(closed.Path()).isReadable()) {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user searches folders without the right to";
    }
    const std::string error = ErrorOf([&] { RegistryKey key(closed.Path()); });
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(error.find("cannot be read: Permission denied"), std::string::npos) << error;
}

TEST(SettingsStore, ASaveKeepsCommentsSectionsAndEveryOtherKeyAsTheyWere) {
    SettingsFolder folder;
    folder.WriteByHand(
        "; written by hand\r\n"
        "[General]\r\n"
        "Theme=dark ; mine\r\n"
        "IntegerDegrees=1\r\n"
        "\r\n"
        "[Window]\r\n"
        "Geometry=@Rect(1 2 3 4)\r\n");
    RegistryKey key(folder.Path());
    platform::SaveDisplayPreferences(key, {false, 0.0, 0.0});
    EXPECT_EQ(folder.Contents().toStdString(),
              "; written by hand\r\n"
              "[General]\r\n"
              "Theme=dark ; mine\r\n"
              "IntegerDegrees=0\r\n"
              "Longitude=@ByteArray(\\0\\0\\0\\0\\0\\0\\0\\0)\r\n"
              "Latitude=@ByteArray(\\0\\0\\0\\0\\0\\0\\0\\0)\r\n"
              "\r\n"
              "[Window]\r\n"
              "Geometry=@Rect(1 2 3 4)\r\n");
}

TEST(SettingsStore, ASaveIsRefusedWhenTheFileCannotBeRewrittenFaithfully) {
    // QSettings reads the open quotation on to the file's end, so the later
    // lines are no keys to it; a rewrite could keep neither reading.
    const QByteArray contents = "[General]\nNote=\"open\nIntegerDegrees=1\n[Window]\nSize=3\n";
    SettingsFolder folder;
    folder.WriteByHand(contents);
    RegistryKey key(folder.Path());
    const std::string error = ErrorOf([&] {
        platform::SaveDisplayPreferences(key, {false, 1.0, 2.0});
    });
    EXPECT_NE(error.find("cannot be read: line 2 leaves a quotation mark open"), std::string::npos)
        << error;
    EXPECT_EQ(folder.Contents(), contents);
}

TEST(SettingsStore, KilledSavesLeaveNothingBehindAndNoHalfWrittenFile) {
    QTemporaryDir home;
    QTemporaryDir temporary;  // the saver's TMPDIR
    const QString path = home.filePath(QStringLiteral("Quillon/Selvar.ini"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    std::mt19937 random(604);
    std::uniform_int_distribution<int> delayMs(0, 40);
    for (int i = 0; i < 12; ++i) {
        QProcess saver;
        saver.setProcessEnvironment(environment);
        saver.start(QStringLiteral(SELVAR_SETTINGS_SAVER), {path});
        ASSERT_TRUE(saver.waitForReadyRead(30000)) << saver.errorString().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        saver.kill();
        saver.waitForFinished();

        DisplayPreferences prefs;
        platform::LoadDisplayPreferences(RegistryKey(path), prefs);
        EXPECT_EQ(prefs.Latitude, -prefs.Longitude);
        EXPECT_EQ(prefs.IntegerDegrees, static_cast<long>(prefs.Longitude) % 2 == 0);
    }
    EXPECT_EQ(QDir(temporary.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "");

    // A kill in the moment between naming the staging file and renaming it
    // leaves that file beside the settings; the next save removes it once no
    // running save can own it any more.
    const QDir folder = QFileInfo(path).dir();
    const QRegularExpression staging(QStringLiteral("^Selvar\\.ini\\.[A-Za-z0-9]{6}$"));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name == QStringLiteral("Selvar.ini")) {
            continue;
        }
        EXPECT_TRUE(staging.match(name).hasMatch()) << name.toStdString();
        QFile left(folder.filePath(name));
        ASSERT_TRUE(left.open(QIODevice::ReadWrite));
        left.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                         QFileDevice::FileModificationTime);
    }
    RegistryKey key(path);
    platform::SaveDisplayPreferences(key, {true, 0.0, 0.0});
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "Selvar.ini");
}

}  // namespace
