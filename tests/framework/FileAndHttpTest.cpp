/*
 * Checks file access, HTTP requests and image downloads against temporary files and a server on
 * the local machine. The calls return tasks that start at once, and the tests resume them by
 * polling on their own thread. Teardown cancels the tasks before it destroys the globals.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/toolbox/DownloadManager.h"
#include "framework/toolbox/FileUtils.h"
#include "framework/toolbox/HttpUtils.h"
#include "platform/core/Global.h"
#include "platform/crypto/Crypto.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryDirectory.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

using namespace std::string_view_literals;

// Two pixels: opaque red, and (0, 200, 100) at half alpha.
constexpr std::string_view kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAAEUlEQVR4nGP4z8Dwn+FESgMAEJwDqxzyAYgAAAAASUVORK5CYII=";

class FileAndHttpTest : public testing::Test {
 protected:
  // Keeps a proxy set in the environment from taking the requests meant for the local server.
  void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }
  void TearDown() override { ShutDown(); }

  static void ShutDown() {
    Tasks::CancelAll();
    DestroyGlobals();
  }

  // Gives up after 10000 rounds of at least 1 ms each, so a task that never ends fails the test
  // instead of hanging it.
  static void RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame == 10000) throw std::logic_error("the wait never ended");
      std::this_thread::sleep_for(1ms);
      Tasks::ResumeDue();
    }
  }

  template <class T>
  static T Await(Task<T> task) {
    RunUntil([&task] { return task.IsDone(); });
    // Hands over the result, or throws the error with which the task failed.
    return task.await_resume();
  }

  TemporaryDirectory files;
};

TEST_F(FileAndHttpTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(FileUtils::GetMD5(files.Path() / "absent"), "");
  EXPECT_EQ(FileUtils::GetMD5(files.Write("a", "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(FileUtils::GetMD5(files.Write("a", "abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(FileUtils::GetMD5(files.Write("a", std::string(1000000, 'a'))),
            "7707d6ae4e027c70eea2a935c2296f21");
}

TEST_F(FileAndHttpTest, TextFilesAreReadByTheirMarkAndErrorsFailTheTask) {
  // The cases are plain UTF-8, then UTF-8, UTF-16 in both byte orders and UTF-32, each with its
  // mark. The UTF-32 mark begins with the same two bytes as the little-endian UTF-16 one, so the
  // longer has to be tried first. The sv suffix keeps the zero bytes inside the text.
  for (const auto bytes : {"é😀"sv, "\xEF\xBB\xBFé😀"sv, "\xFF\xFE\xE9\0\x3D\xD8\0\xDE"sv,
                           "\xFE\xFF\0\xE9\xD8\x3D\xDE\0"sv, "\xFF\xFE\0\0\xE9\0\0\0\0\xF6\x01\0"sv}) {
    EXPECT_EQ(Await(FileUtils::ReadFileAsync(files.Write("cache/text", bytes))), "é😀");
  }
  Await(FileUtils::WriteFileAsync(files.Path() / "cache/text", "é"));
  EXPECT_EQ(files.Read("cache/text"), "é");

  FileUtils::ReClearDirectory(files.Path() / "cache");
  EXPECT_TRUE(std::filesystem::is_empty(files.Path() / "cache"));
  EXPECT_THROW(Await(FileUtils::ReadFileAsync(files.Path() / "cache/text")), std::runtime_error);
  EXPECT_THROW(Await(FileUtils::ReadFileAsync(files.Path())), std::runtime_error);
  // This Linux device opens normally but reports a full disk on writing, so errors after the
  // opening must be noticed too.
  EXPECT_THROW(Await(FileUtils::WriteFileAsync("/dev/full", "text")), std::runtime_error);
}

TEST_F(FileAndHttpTest, OnlyAWholeSuccessfulHttpReplyGivesText) {
  const std::string localFile = "file://" + files.Write("secret", "secret").string();
  const LoopbackServer server({{"/text", LoopbackServer::Reply("200 OK", "hello")},
                               {"/moved", LoopbackServer::Redirect("/text")},
                               {"/missing", LoopbackServer::Reply("404 Not Found", "an error page")},
                               {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\nhello"},
                               {"/loop", LoopbackServer::Redirect("/loop")},
                               {"/to-file", LoopbackServer::Redirect(localFile)}});
  EXPECT_EQ(Await(HttpUtils::ReqText(server.Url("/text"))), "hello");
  EXPECT_EQ(Await(HttpUtils::ReqText(server.Url("/moved"))), "hello");
  for (const std::string& url :
       {server.Url("/missing"), server.Url("/cut"), server.Url("/loop"), server.Url("/to-file"), localFile}) {
    EXPECT_EQ(Await(HttpUtils::ReqText(url)), "") << url;
  }
}

TEST_F(FileAndHttpTest, ARedirectToAnotherProtocolIsNotEvenTried) {
  const LoopbackServer ftp({});
  // Swaps the four letters of "http" for "ftp" and keeps the second server's address, so that
  // server would count a request if the redirect were followed.
  const LoopbackServer server({{"/", LoopbackServer::Redirect(ftp.Url("/").replace(0, 4, "ftp"))}});
  EXPECT_EQ(Await(HttpUtils::ReqText(server.Url("/"))), "");
  EXPECT_EQ(ftp.requests, 0);
}

TEST_F(FileAndHttpTest, AnImageIsDownloadedOnceAndAFailureIsTriedAgain) {
  const Bytes png = Crypto::FromBase64(kPng);
  const LoopbackServer server({{"/image", LoopbackServer::Reply("200 OK", {png.begin(), png.end()})},
                               {"/text", LoopbackServer::Reply("200 OK", "no image")}});
  auto& downloads = DownloadManager::Instance();
  const Sprite* sprite = Await(downloads.LoadTexture(server.Url("/image")));
  ASSERT_NE(sprite, nullptr);
  // Colours come out multiplied by alpha: 200 and 100 at 128 of 255 become 100 and 50.
  EXPECT_THAT(sprite->decode(false).pixels, testing::ElementsAre(255, 0, 0, 255, 0, 100, 50, 128));
  EXPECT_EQ(Await(downloads.LoadTexture(server.Url("/image"))), sprite);
  EXPECT_EQ(server.requests, 1);

  EXPECT_EQ(Await(downloads.LoadTexture(server.Url("/text"))), nullptr);
  // A failed download is not remembered, so both attempts reach the server and its count goes from
  // 1 to 3.
  EXPECT_EQ(Await(downloads.LoadTexture(server.Url("/text"))), nullptr);
  EXPECT_EQ(server.requests, 3);
}

TEST_F(FileAndHttpTest, TheWorkIsDoneAtOnceWhenTheSystemRefusesAThreadForIt) {
  const LoopbackServer server({{"/text", LoopbackServer::Reply("200 OK", "hello")}});
  // Created after the server, so that the server is already up when threads are refused. It lasts
  // to the end of the test and covers both file calls as well.
  const ThreadLimit::Refusal refusal;
  EXPECT_EQ(Await(HttpUtils::ReqText(server.Url("/text"))), "hello");
  Await(FileUtils::WriteFileAsync(files.Path() / "written", "é"));
  EXPECT_EQ(Await(FileUtils::ReadFileAsync(files.Path() / "written")), "é");
}

TEST_F(FileAndHttpTest, CancellingOrShuttingDownDropsARequestButFinishesAWrite) {
  const LoopbackServer server({});
  TaskScope scope;
  // No reply is set up for this path, so the request stays open until one side hangs up. Waiting
  // for it to arrive first makes sure that the cancel meets a running request.
  scope.Start(HttpUtils::ReqText(server.Url("/silent")));
  RunUntil([&] { return server.requests == 1; });
  scope.Cancel();
  RunUntil([&] { return server.hangUps == 1; });

  // The returned task is dropped, yet the request goes on, so shutting down has to deal with it.
  HttpUtils::ReqText(server.Url("/silent"));
  RunUntil([&] { return server.requests == 2; });
  const std::string text(1 << 20, 'x');
  // Nobody waits for this write either. Its 1048576 bytes must all be on disk once ShutDown()
  // returns.
  FileUtils::WriteFileAsync(files.Path() / "last", text);
  ShutDown();
  EXPECT_EQ(Tasks::AliveCount(), 0);
  EXPECT_EQ(files.Read("last").size(), text.size());
}

}  // namespace
}  // namespace tavinore
