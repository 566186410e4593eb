/*
 * Checks how downloads are named, saved and authorised, by running the two file clients against a
 * local sandbox server. A test first scripts the server's answers, then makes the call and
 * compares the result, the folder's contents and the requests that the server recorded. Both
 * clients share one ApiCalls and its manual clock, so a timeout passes without real waiting. The
 * naming rules are also checked on their own, with no server.
 */
#include "core/files.h"
#include "core/localizations.h"
#include "sandbox/server.h"
#include "server/api_calls.h"
#include "server/api_errors.h"
#include "server/files/pdf_client.h"
#include "server/files/safe_file_name.h"
#include "server/files/stream_file_client.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"

#include <QTemporaryDir>

namespace {

// Each test gets its own server, empty folder and clock.
class ServerFiles : public testing::Test
{
protected:
    ApiResult<QString> download(const QString &address, const QString &defaultName = "default.pdf")
    {
        return resultOf(files.streamFile(address, folder.path(), defaultName));
    }

    // Hidden files count too, so a partial file left under a dotted name would show.
    QStringList folderContents() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // The order matters: members are built from top to bottom, and the clients need the server's
    // address and the calls, which need the clock.
    sandbox::Server server;
    QTemporaryDir folder;
    ManualClock clock;
    ApiCalls calls{clock};
    StreamFileClient files{calls, {server.site(), "token secret"}};
    PdfClient pdfs{calls, {server.site(), "token secret"}};
};

} // namespace

TEST(SafeFileName, IsOnePlainComponent)
{
    // Folders are dropped first, so a lone surrogate in one leaves no trace, while one in the name
    // itself becomes "_". The Latin-1 text has its length given because it holds a null character.
    // The long name is cut before its ending: 98 letters of two UTF-8 bytes and the 4 of ".pdf"
    // make 200.
    const std::vector<std::pair<QString, QString>> cases{
        {"فاتورة 1.pdf", "فاتورة 1.pdf"},
        {"../../etc/passwd", "passwd"},
        {"C:\\Windows\\a\n/evil.dll", "evil.dll"},
        {"C:a.pdf:stream", "C_a.pdf_stream"},
        {QString::fromLatin1("a\0b?.pdf", 8), "a_b_.pdf"},
        {".profile. ", "profile"},
        {"nul.pdf", "_nul.pdf"},
        {"console.pdf", "console.pdf"},
        {"..", "file"},
        {"folder/", "file"},
        {QString(300, u'م') + ".pdf", QString(98, u'م') + ".pdf"},
        {QChar(0xD800) + QString("/../../x"), "x"},
        {"a" + QString(QChar(0xDC00)) + QChar(0xD800) + "b\U0001F600.pdf", "a__b\U0001F600.pdf"},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(safeFileName(name), safe);
}

TEST_F(ServerFiles, ADownloadIsNamedByItsAddressThenItsHeaderThenItsCaller)
{
    // A "files/" in the query does not name the file, so the third case falls to its header. An
    // inline or empty name falls to the caller's, which loses its "../" as well.
    const std::vector<std::tuple<QString, QByteArray, QString>> cases{
        {"/private/files/INV%200001.pdf", "attachment; filename=other.pdf", "INV 0001.pdf"},
        {"/files/..%2F..%2Fup.pdf", "", "up.pdf"},
        {"api/print?name=files/x", "attachment; filename=\"my report.pdf\"; size=3", "my report.pdf"},
        {"/print", "attachment;filename=..\\..\\a/b.pdf", "b.pdf"},
        {"/print", "inline; filename=a.pdf", "INV-1.pdf"},
        {"/print", "attachment; filename=\"\"", "INV-1.pdf"},
    };
    for (const auto &[address, disposition, name] : cases) {
        server.answer(sandbox::anyOperation, {200, {{"Content-Disposition", disposition}}, "of " + disposition});
        EXPECT_EQ(download(address, "../INV-1.pdf").value().data, folder.filePath(name));
        // The bodies differ, so the second INV-1.pdf must have replaced the first.
        EXPECT_EQ(readFile(folder.filePath(name)).value(), "of " + disposition);
        EXPECT_EQ(server.requests().back().header("Authorization"), "token secret");
    }
    // Six downloads leave five files, as the last two share a name.
    EXPECT_EQ(folderContents().size(), 5);
}

TEST_F(ServerFiles, AFailedDownloadSaysWhyAndKeepsTheFileBefore)
{
    ASSERT_TRUE(writeFile(folder.filePath("a.pdf"), "before"));
    const ApiFailure unexpected{"UnexpectedResponse", valueOf("unexpected_response_error")};
    // JSON of an unknown shape is unexpected, while text that is not JSON is a FormatException. A
    // 401 is told by its status, even with an empty body.
    const std::vector<std::tuple<int, QByteArray, ApiFailure>> cases{
        {404, R"({"message": {"error_code": "NotFound", "message": "No file"}})", {"NotFound", "No file"}},
        {403, R"({"exception": "Not allowed", "exc_type": "PermissionError"})", {"PermissionError", "Not allowed"}},
        {500, R"({"message": "text"})", unexpected},
        {500, "[]", unexpected},
        {500, "<html>", {"FormatException", valueOf("error")}},
        {401, "", {"UnauthorizedException", valueOf("error")}},
    };
    for (const auto &[status, body, failure] : cases) {
        server.answer("/files/a.pdf", {.status = status, .body = body});
        EXPECT_EQ(download("/files/a.pdf").error(), failure) << body.toStdString();
    }

    server.cutOffBody(sandbox::anyOperation);
    // This address names no file, so the cut-off body is meant for a.pdf, which must still
    // survive.
    EXPECT_FALSE(download("/api/method/login", "a.pdf"));
    EXPECT_FALSE(download("file:///etc/passwd", "a.pdf"));
    EXPECT_FALSE(resultOf(files.streamFile(QUrl("/files/a.pdf"), folder.filePath("missing"), "")));
    EXPECT_EQ(folderContents(), QStringList{"a.pdf"});
    EXPECT_EQ(readFile(folder.filePath("a.pdf")).value(), "before");
}

TEST_F(ServerFiles, TheTokenGoesOnlyToTheSite)
{
    sandbox::Server elsewhere;
    // Answers every time, since two direct calls and one redirect arrive here.
    elsewhere.answer("/a.pdf", {.body = "%PDF"}, sandbox::always);
    const QUrl foreign = elsewhere.site().resolved(QUrl("/a.pdf"));
    server.redirect("/moved", foreign);

    EXPECT_TRUE(download(foreign.toString()));
    EXPECT_EQ(resultOf(pdfs.getBinaryFile(foreign)).value().data, "%PDF");
    EXPECT_EQ(resultOf(pdfs.getBinaryFile(QUrl("/moved"))).value().data, "%PDF");
    EXPECT_EQ(server.lastRequest("/moved").header("Authorization"), "token secret");
    for (const sandbox::Request &request : elsewhere.requests())
        EXPECT_EQ(request.header("Authorization"), "");
}

TEST_F(ServerFiles, APdfRequestIsMadeOnceAndEndsWhenItStalls)
{
    server.answer("/report",
                  {.status = 503, .body = R"({"message": "Busy", "error_code": "E1", "developer_message": ""})"});
    EXPECT_EQ(resultOf(pdfs.getBinaryFile(QUrl("/report"))).error(), (ApiFailure{"E1", "Busy"}));

    server.hold("/report");
    auto stalled = pdfs.getBinaryFile(QUrl("/report"));
    // The request must have arrived before the clock moves, so that it is the stalled answer that
    // times out.
    waitUntil([&] { return server.heldCount("/report") == 1; });
    clock.advance(downloadTimeout);
    // A timeout is thrown, unlike the 503 above, which comes back as a failure in the result.
    EXPECT_THROW(resultOf(std::move(stalled)), TimeoutException);
}
