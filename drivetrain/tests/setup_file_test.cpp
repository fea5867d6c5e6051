/*
 * Exercises the setup file code from both ends: JSON bytes in memory through ReadSetup and
 * WriteSetup, and files on disk through ReadSetupFile and WriteSetupFile. Most inputs derive from
 * one sound document, kRoadFile, altered by Replaced at a single spot, so a refusal can be laid to
 * that change. The table kBadFiles drives one parameterised test, and the tests that touch the
 * disk share a fixture with a temporary folder. Results are checked for the setup, the content
 * message and the file fault, which must stay apart.
 */
#include "drivetrain/setup_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using drivetrain::ReadSetup;
using drivetrain::Wheel;

const QByteArray kRoadFile = R"({
    "format": "developpements-table",
    "version": 1,
    "name": "Route d'été",
    "chainrings": [50, 34],
    "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
    "wheel": {"tyre": "25-622"},
    "crankLength": 172.5,
    "cadence": 90,
    "cadenceBand": [80, 100]
}
)";

// Cases are built before any test runs: a fixture that lost its anchor stops the run.
QByteArray Replaced(const QByteArray& text, const char* from, const char* to) {
    // ASSERT_TRUE would not compile here, as it returns without a value, and no test is running
    // yet to record a failure. Without the check, a stale anchor would hand back the sound text
    // unchanged.
    if (!text.contains(from)) {
        std::fprintf(stderr, "fixture has no %s\n", from);
        std::abort();
    }
    // Works on a copy, so the shared fixture keeps its content. QByteArray::replace changes every
    // occurrence, so an anchor has to be long enough to match only the intended place.
    return QByteArray(text).replace(from, to);
}

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes on.
// The file is closed when the function returns, so the bytes are out before the caller reads them
// back.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ReadSetup, ReadsEveryField) {
    const drivetrain::SetupRead read = ReadSetup(kRoadFile);
    // Stops the test before the optional is dereferenced, and prints the reader's own message as
    // the reason.
    ASSERT_TRUE(read.setup.has_value()) << read.error.toStdString();
    EXPECT_TRUE(read.error.isEmpty());
    const drivetrain::Setup& setup = *read.setup;
    EXPECT_EQ(setup.name, QStringLiteral("Route d'été"));
    EXPECT_EQ(setup.chainrings, (QList<int>{50, 34}));
    EXPECT_EQ(setup.cassette, (QList<int>{11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28}));
    EXPECT_EQ(setup.wheel, Wheel::FromTyre("25-622"));
    // The length is held as whole tenths of a millimetre, 172.5 becoming 1725, so it compares
    // exactly.
    EXPECT_EQ(setup.crankTenthsMm, 1725);
    EXPECT_EQ(setup.cadence, 90);
    EXPECT_EQ(setup.cadenceBand, (drivetrain::CadenceBand{80, 100}));
}

// The edits pile up on one text, so these variations must also be accepted together: another wheel
// form, no name, cogs out of order and a crank length without a decimal.
TEST(ReadSetup, OtherWheelsUnsortedCassetteNoName) {
    QByteArray text = Replaced(kRoadFile, R"({"tyre": "25-622"})", R"({"circumference": 2105})");
    text = Replaced(text, R"("name": "Route d'été",)", "");
    text = Replaced(text, "[11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28]", "[28, 11, 19]");
    text = Replaced(text, "172.5", "170");
    const drivetrain::SetupRead read = ReadSetup(text);
    ASSERT_TRUE(read.setup.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.setup->wheel, Wheel::FromCircumference(2105));
    // The file lists 28, 11, 19; reading puts the cogs in increasing order.
    EXPECT_EQ(read.setup->cassette, (QList<int>{11, 19, 28}));
    EXPECT_EQ(read.setup->crankTenthsMm, 1700);
    EXPECT_TRUE(read.setup->name.isEmpty());

    // Only the wheel changes again; the earlier edits remain in the text.
    text = Replaced(text, R"({"circumference": 2105})", R"({"diameter": 672})");
    EXPECT_EQ(ReadSetup(text).setup->wheel, Wheel::FromDiameter(672));
}

// Three setups cover the three wheel forms, a name outside ASCII, and a cadence band whose two
// ends are equal.
TEST(WriteSetup, ReadsBackTheSame) {
    drivetrain::Setup named;
    named.name = QStringLiteral("Gravel « 2×11 »");
    named.crankTenthsMm = 1723;
    drivetrain::Setup measured;
    measured.chainrings = {30, 39, 50};
    measured.cassette = {12, 30, 11};
    measured.wheel = Wheel::FromCircumference(2105);
    measured.crankTenthsMm = 1700;
    drivetrain::Setup round;
    round.chainrings = {42};
    round.cassette = {16};
    round.wheel = Wheel::FromDiameter(559);
    round.cadenceBand = {60, 60};
    const std::vector<drivetrain::Setup> setups{named, measured, round};
    for (const drivetrain::Setup& setup : setups) {
        const drivetrain::SetupRead read = ReadSetup(drivetrain::WriteSetup(setup));
        ASSERT_TRUE(read.setup.has_value()) << read.error.toStdString();
        drivetrain::Setup expected = setup;
        // Cogs 12, 30, 11 come back as 11, 12, 30, so the expected value is sorted before
        // comparing. The other fields must match as they were set.
        expected.cassette = drivetrain::InIncreasingOrder(setup.cassette);
        EXPECT_EQ(*read.setup, expected);
    }
    // Lengths are written in millimetres with a decimal point, whatever the French messages use:
    // 1723 tenths give 172.3.
    EXPECT_TRUE(drivetrain::WriteSetup(named).contains("\"crankLength\": 172.3"));
    EXPECT_TRUE(drivetrain::WriteSetup(measured).contains("\"crankLength\": 170"));
}

struct BadFileCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    QByteArray text;
    // A UTF-8 fragment the message must contain, not the whole message.
    const char* says;
};

const BadFileCase kBadFiles[] = {
    {"Empty", "", "le fichier est vide"},
    {"NotJson", "chainrings = 50", "erreur JSON ligne 1, colonne 1"},
    {"MissingComma", Replaced(kRoadFile, "\"version\": 1,", "\"version\": 1"),
     "erreur JSON ligne 4, colonne 5 : « , » ou « } » attendue"},
    // The column counts characters, not bytes: «é» is two bytes.
    {"ColumnInCharacters", "{\"é\": [1,, 2]}", "ligne 1, colonne 10"},
    {"Array", "[1, 2]", "un objet JSON"},
    {"WrongFormat", Replaced(kRoadFile, "\"developpements-table\"", "\"autre\""),
     "« format » doit valoir \"developpements-table\""},
    {"LaterVersion", Replaced(kRoadFile, "\"version\": 1", "\"version\": 2"),
     "« version » 2 n'est pas prise en charge"},
    {"MissingCassette",
     Replaced(kRoadFile, "\"cassette\": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],", ""),
     "« cassette » manque"},
    {"UnknownKey", Replaced(kRoadFile, "\"cadence\":", "\"cadance\": 90, \"cadence\":"),
     "clé inconnue « cadance »"},
    {"ChainringOutOfRange", Replaced(kRoadFile, "[50, 34]", "[50, 80]"),
     "Plateaux : 80 dents est hors de la plage de 5 à 70 dents. (« chainrings »)"},
    {"ChainringFraction", Replaced(kRoadFile, "[50, 34]", "[50, 34.5]"),
     "« chainrings » : 34.5 n'est pas un nombre entier"},
    {"ChainringText", Replaced(kRoadFile, "[50, 34]", "[50, \"34\"]"),
     "« chainrings » doit être un nombre entier"},
    {"ChainringsNotAList", Replaced(kRoadFile, "[50, 34]", "50"), "doit être une liste"},
    {"ChainringHuge", Replaced(kRoadFile, "[50, 34]", "[50, 1e300]"),
     "Plateaux : 1e+300 dents est hors de la plage"},
    {"CogTwice", Replaced(kRoadFile, "[11, 12, 13,", "[11, 12, 12,"),
     "le pignon de 12 dents figure deux fois"},
    {"TyreReversed", Replaced(kRoadFile, "25-622", "622-25"), "Écrivez «25-622»"},
    {"TyreNumber", Replaced(kRoadFile, "\"25-622\"", "622"), "« wheel.tyre » doit être"},
    {"TwoWheels",
     Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"tyre\": \"25-622\", \"diameter\": 672}"),
     "« wheel » doit être"},
    {"DiameterOutOfRange", Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"diameter\": 1200}"),
     "1200 mm est hors de la plage de 100 à 1000 mm. (« wheel.diameter »)"},
    {"CircumferenceOutOfRange",
     Replaced(kRoadFile, "{\"tyre\": \"25-622\"}", "{\"circumference\": 100}"),
     "100 mm est hors de la plage de 314 à 3142 mm"},
    {"CrankOutOfRange", Replaced(kRoadFile, "172.5", "260"),
     "Longueur de manivelle : 260,0 mm est hors de la plage de 100,0 à 250,0 mm."},
    {"CrankHundredths", Replaced(kRoadFile, "172.5", "172.25"),
     "172.25 mm n'est pas donné au dixième"},
    {"CrankHuge", Replaced(kRoadFile, "172.5", "-1e308"), "-1e+308 mm est hors de la plage"},
    {"CadenceOutOfRange", Replaced(kRoadFile, "\"cadence\": 90", "\"cadence\": 250"),
     "250 tr/min est hors de la plage de 10 à 200 tr/min. (« cadence »)"},
    {"BandReversed", Replaced(kRoadFile, "[80, 100]", "[100, 80]"), "le minimum 100 tr/min"},
    {"BandOneEnd", Replaced(kRoadFile, "[80, 100]", "[80]"), "« cadenceBand » doit être"},
    {"NameNumber", Replaced(kRoadFile, "\"Route d'été\"", "12"), "« name » doit être un texte"},
};

class BadFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, IsRefusedWithOneMessage) {
    const drivetrain::SetupRead read = ReadSetup(GetParam().text);
    EXPECT_FALSE(read.setup.has_value());
    // says is compared after decoding from UTF-8, as the messages hold accents and guillemets.
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().says)))
        << read.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return info.param.name; });

TEST(ReadSetup, EveryTruncationIsRefused) {
    // The closing brace is the last thing the file needs.
    const qsizetype end = kRoadFile.lastIndexOf('}');
    // Length 0 is the empty file. The prefixes also include one that ends between the two bytes of
    // an «é», so broken UTF-8 must give a message as well.
    for (qsizetype length = 0; length < end; ++length) {
        const drivetrain::SetupRead read = ReadSetup(kRoadFile.left(length));
        // EXPECT lets the loop go on, and the printed length tells which prefix got through.
        EXPECT_FALSE(read.setup.has_value()) << length;
        EXPECT_FALSE(read.error.isEmpty()) << length;
    }
}

// GoogleTest builds a new fixture for each test, so each gets its own folder, removed with its
// content when the fixture is destroyed.
class SetupFileTest : public testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // The same file as Path gives, but in the encoded bytes that the functions under test take.
    std::string Bytes(const char* name) const {
        return QFile::encodeName(Path(name)).toStdString();
    }
    QTemporaryDir folder;
};

TEST_F(SetupFileTest, LimitIsOneMebibyteBeforeParsing) {
    QByteArray padded = kRoadFile;
    // Spaces after the closing brace are legal JSON, so the file reaches exactly 1048576 bytes and
    // still parses.
    padded.append(drivetrain::kMaxSetupFileBytes - padded.size(), ' ');
    WriteFile(Path("limit.json"), padded);
    EXPECT_TRUE(drivetrain::ReadSetupFile(Bytes("limit.json")).setup.has_value());

    // One byte more, and nothing is parsed: the fault is the size, even
    // though the excess makes no JSON error.
    padded.append(' ');
    WriteFile(Path("over.json"), padded);
    const drivetrain::SetupRead read = drivetrain::ReadSetupFile(Bytes("over.json"));
    EXPECT_FALSE(read.setup.has_value());
    ASSERT_TRUE(read.fileFault.has_value());
    // The size is expected along with the limit, and the error stays 0 because no system call
    // failed.
    EXPECT_EQ(*read.fileFault, (fileio::FileFault{fileio::FileFaultKind::TooLarge, 0, 1048577,
                                                  drivetrain::kMaxSetupFileBytes}));
    // The limit also binds bytes handed straight to ReadSetup, with no file involved.
    EXPECT_FALSE(ReadSetup(padded).setup.has_value());
}

TEST_F(SetupFileTest, FileFaultsAreKeptApartFromContentErrors) {
    const drivetrain::SetupRead missing = drivetrain::ReadSetupFile(Bytes("absent.json"));
    EXPECT_FALSE(missing.setup.has_value());
    EXPECT_EQ(missing.fileFault->kind, fileio::FileFaultKind::NotFound);
    EXPECT_TRUE(missing.error.isEmpty());

    const drivetrain::SetupRead folderRead =
        drivetrain::ReadSetupFile(QFile::encodeName(folder.path()).toStdString());
    EXPECT_EQ(folderRead.fileFault->kind, fileio::FileFaultKind::IsDirectory);

    // A failed read is not an empty file.
    const drivetrain::SetupRead memory = drivetrain::ReadSetupFile("/proc/self/mem");
    // On Linux this entry passes for a regular file of size 0, but reading at address 0 fails, so
    // only the read itself can reveal the fault.
    EXPECT_EQ(memory.fileFault->kind, fileio::FileFaultKind::ReadFailed);

    WriteFile(Path("broken.json"), "{\n  \"format\" \"x\"\n}");
    const drivetrain::SetupRead broken = drivetrain::ReadSetupFile(Bytes("broken.json"));
    EXPECT_FALSE(broken.fileFault.has_value());
    EXPECT_TRUE(
        broken.error.contains(QStringLiteral("broken.json» : erreur JSON ligne 2, colonne 12")))
        << broken.error.toStdString();
}

TEST_F(SetupFileTest, WriteThenReadGivesTheSetup) {
    drivetrain::Setup setup;
    setup.name = QStringLiteral("Piste");
    setup.chainrings = {48};
    setup.cassette = {15};
    EXPECT_TRUE(drivetrain::WriteSetupFile(Bytes("piste.json"), setup).Done());
    const drivetrain::SetupRead read = drivetrain::ReadSetupFile(Bytes("piste.json"));
    ASSERT_TRUE(read.setup.has_value()) << read.error.toStdString();
    // A single cog is already in order, so the setup compares equal without sorting.
    EXPECT_EQ(*read.setup, setup);
}

TEST_F(SetupFileTest, RefusedWriteLeavesTheFileAsItWas) {
    WriteFile(Path("kept.json"), kRoadFile);
    drivetrain::Setup unsound;
    // Above the limit of 200, so the refusal concerns the setup and not the file.
    unsound.cadence = 500;
    const drivetrain::SetupWrite refused = drivetrain::WriteSetupFile(Bytes("kept.json"), unsound);
    EXPECT_FALSE(refused.Done());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("500 tr/min")))
        << refused.error.toStdString();
    QFile file(Path("kept.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: neither truncated nor rewritten.
    EXPECT_EQ(file.readAll(), kRoadFile);

    // A default setup is sound, which leaves the missing folder as the only reason to fail.
    const drivetrain::SetupWrite noFolder =
        drivetrain::WriteSetupFile(Bytes("absent/x.json"), drivetrain::Setup());
    EXPECT_FALSE(noFolder.Done());
    EXPECT_EQ(noFolder.fileFault->kind, fileio::FileFaultKind::FolderMissing);
}

} // namespace
