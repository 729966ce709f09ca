// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a catalogue file: which files are read at all, standard input, names kept byte for
// byte, and the file named in a refusal.
#include "platform/cataloguefile.h"

#include "model/filename.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using model::CatalogueCheck;
using platform::ReadCatalogueFile;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(HRD_FIXTURES "/catalogues/") + QString::fromUtf8(name);
}

// The Sun, one star as the catalogue writes it.
QByteArray Sun() {
    return "Sonne\n0\n0\n-10000\n-10000\n4.72\n4.8\n0\nG2\n";
}

TEST(CatalogueFile, IsReadAndNamedInItsRefusal) {
    const model::CatalogueCheck good = ReadCatalogueFile(Fixture("good.txt"));
    EXPECT_TRUE(good.accepted());
    EXPECT_EQ(good.lines.size(), 90);

    const model::CatalogueCheck bad = ReadCatalogueFile(Fixture("bad-number.txt"));
    ASSERT_FALSE(bad.accepted());
    EXPECT_TRUE(bad.error().contains(QStringLiteral("bad-number.txt")));
    EXPECT_TRUE(bad.error().contains(QStringLiteral("Zeile 16: ")));
}

TEST(CatalogueFile, MissingFileAndFolderAreRefused) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const model::CatalogueCheck missing = ReadCatalogueFile(folder.filePath("nichts.txt"));
    EXPECT_FALSE(missing.accepted());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("nichts.txt")));
    EXPECT_FALSE(ReadCatalogueFile(folder.path()).accepted());
}

TEST(CatalogueFile, TooLargeIsRefusedByItsSize) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("gross.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A sparse file: a good star, then zeros up to one byte beyond the bound.
    file.write(Sun());
    ASSERT_TRUE(file.resize(model::MaxCatalogueBytes + 1));
    file.close();
    const model::CatalogueCheck check = ReadCatalogueFile(path);
    EXPECT_FALSE(check.accepted());
    EXPECT_EQ(check.line, 0);
    EXPECT_TRUE(check.fault.contains(QStringLiteral("200 MB")));
}

// A folder for files of other kinds than regular ones; device nodes need the right to make
// them (root), so their cases are left out where it is missing.
class CatalogueKinds : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    bool makeNode(const char* name, mode_t mode, dev_t device) const {
        return ::mknod(QFile::encodeName(path(name)).constData(), mode, device) == 0;
    }
    QTemporaryDir folder;
};

TEST_F(CatalogueKinds, OnlyRegularFilesAndStandardInputAreRead) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    struct Case {
        const char* name;
        const char* saying;
    };
    std::vector<Case> cases = {{"pipe", "eine benannte Pipe (FIFO)"},
                               {"", "das ist ein Ordner, keine Datei."}};
    if (makeNode("device", S_IFCHR | 0600, makedev(1, 3)))
        cases.push_back({"device", "ein zeichenorientiertes Gerät"});
    else
        std::cout << "mknod is not permitted: the device case is left out\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pipe without a writer is refused at once, not waited on.
        const model::CatalogueCheck check = ReadCatalogueFile(path(c.name));
        ASSERT_FALSE(check.accepted());
        EXPECT_TRUE(check.fault.contains(QString::fromUtf8(c.saying))) << check.fault.toStdString();
    }
}

TEST_F(CatalogueKinds, DashReadsStandardInput) {
    QFile file(path("sonne.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Sun());
    file.close();
    const int input = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
    ASSERT_GE(input, 0);
    const int saved = ::dup(STDIN_FILENO);
    ::dup2(input, STDIN_FILENO);
    const model::CatalogueCheck check = ReadCatalogueFile(QStringLiteral("-"));
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    ::close(input);
    ASSERT_TRUE(check.accepted()) << check.error().toStdString();
    EXPECT_EQ(check.lines.size() > 0 ? check.lines.at(0) : QString(), QStringLiteral("Sonne"));
}

TEST_F(CatalogueKinds, NamesAreUsedByteForByte) {
    // "kät.txt" in Latin-1: not UTF-8, as an older system may have named it.
    const QByteArray latin1 = QFile::encodeName(folder.path()) + "/k\xE4t.txt";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray sun = Sun();
    ASSERT_EQ(::write(fd, sun.constData(), std::size_t(sun.size())), sun.size());
    ::close(fd);
    const model::CatalogueCheck found = ReadCatalogueFile(model::ArgumentText(latin1));
    EXPECT_TRUE(found.accepted()) << found.error().toStdString();

    const model::CatalogueCheck other =
        ReadCatalogueFile(model::ArgumentText(QFile::encodeName(folder.path()) + "/n\xE4.txt"));
    ASSERT_FALSE(other.accepted());
    EXPECT_TRUE(other.error().contains(QStringLiteral("/n\uFFFD.txt“ wird nicht verwendet: die "
                                                      "Datei gibt es nicht.")))
        << other.error().toStdString();
}

TEST_F(CatalogueKinds, TooLongANameIsToldAsSuch) {
    const model::CatalogueCheck check = ReadCatalogueFile(path("") + QString(300, u'k'));
    ASSERT_FALSE(check.accepted());
    EXPECT_EQ(check.fault, QStringLiteral("der Dateiname ist zu lang."));
}

} // namespace
