#include "engine/platform/web.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::HasSubstr;

/// Speaks https with a certificate that it signed itself a moment ago, which no one can have reason to trust.
class SelfSignedTls {
public:
    SelfSignedTls() {
        // X.509 counts its versions from zero, so 2 means version 3.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        // The certificate is valid from now on for an hour, so its dates give no reason to refuse
        // it.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself, and the key that signs is the one in the certificate:
        // that is what makes it self-signed.
        X509_set_issuer_name(certificate.get(), name);
        // The signature covers the fields above, so it has to come after all of them.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        SSL_CTX_use_certificate(context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());
    }

    /// Answers whatever is asked, if the other side goes on after seeing the certificate.
    void Answer(int client, const std::string& answer) const {
        const std::unique_ptr<SSL, decltype(&SSL_free)> session{SSL_new(context.get()), SSL_free};
        SSL_set_fd(session.get(), client);
        // A client that refuses the certificate breaks off the handshake, and then there is no
        // request to read.
        if (SSL_accept(session.get()) != 1) return;
        std::string request(4096, '\0');
        SSL_read(session.get(), request.data(), static_cast<int>(request.size()));
        SSL_write(session.get(), answer.data(), static_cast<int>(answer.size()));
        SSL_shutdown(session.get());
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

/// Answers each path on loopback with fixed bytes. A path without an answer is left waiting.
class Server {
public:
    explicit Server(std::map<std::string, std::string> answers, std::optional<std::string> secureAnswer = {})
        : answers(std::move(answers)), secureAnswer(std::move(secureAnswer)) {
        // The port stays zero, which lets the system pick a free one; getsockname reads it back
        // below. Two servers can therefore run side by side in one test.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0) throw std::runtime_error("no port");
        getsockname(listener, generic, &size);
        port = ntohs(address.sin_port);
        // The thread starts last, when the socket listens and the port is known. A client that
        // connects before the first accept waits in the queue.
        thread = std::thread{[this] { Serve(); }};
    }

    ~Server() {
        // The shutdown wakes the thread out of accept with an error, which ends its loop. Only
        // after the join may the waiting clients be closed, because until then the thread can
        // still add to them.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        for (const int client : waiting) close(client);
        close(listener);
    }

    std::string Url(std::string_view path) const {
        return fmt::format("{}://127.0.0.1:{}{}", secureAnswer ? "https" : "http", port, path);
    }

private:
    void Serve() {
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
            // A secure server gives the same answer for every path and never looks into the map.
            if (secureAnswer) {
                tls.Answer(client, *secureAnswer);
                close(client);
                continue;
            }
            std::string request(4096, '\0');
            recv(client, request.data(), request.size(), 0);
            // Cuts the path out of the request line. In "GET /old HTTP/1.1" the first space is at
            // 3, so the path starts at 4, and the next space at 8 leaves the four characters
            // "/old".
            const std::size_t start = request.find(' ') + 1;
            const auto answer = answers.find(request.substr(start, request.find(' ', start) - start));
            if (answer == answers.end()) {
                // The socket stays open, so the client sees neither an answer nor an end. The
                // destructor closes it.
                waiting.push_back(client);
                continue;
            }
            // A client may hang up before it has read everything, as with an answer that is too
            // large. Without the flag that could raise SIGPIPE and end the whole test program.
            send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    std::map<std::string, std::string> answers;
    std::optional<std::string> secureAnswer;
    SelfSignedTls tls;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::vector<int> waiting;
    std::thread thread;
};

// There is no Content-Length: the body ends where the server closes the connection.
std::string Ok(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }

std::string Redirect(const std::string& to) { return "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n"; }

class WebTest : public testing::Test {
protected:
    /// The server is on this machine, whatever proxy the machine has.
    WebTest() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Black, with a red pixel in the lower-left corner.
    std::string Png(int width, const std::string& name = "image.png") {
        Texture texture{width, 2, Pixel{0, 0, 0, 255}};
        texture.SetPixel(0, 0, {1, 0, 0, 1});
        texture.SavePng(folder.Path() / name);
        return folder.Read(name);
    }

    WebImage Fetch(const std::string& url, std::chrono::milliseconds limit = Web::kTimeLimit) {
        // The world's own limit is far out of reach, so it is the time limit of the request that
        // ends the wait.
        constexpr double kWhileTheRequestLasts = 1e9;
        return world.Finish(web.RequestImage(url, limit), kWhileTheRequestLasts);
    }

    TemporaryFolder folder;
    TestWorld world;
    Web& web = world.Get<Web>();
};

TEST_F(WebTest, FetchesAnImageThroughARedirect) {
    const Server server{{{"/old", Redirect("/new")}, {"/new", Ok(Png(3))}}};
    const WebImage image = Fetch(server.Url("/old"));
    ASSERT_TRUE(image.texture) << image.error;
    EXPECT_EQ(image.texture->Width(), 3);
    // Red below and black above show that the picture was not turned upside down on its way
    // through PNG.
    EXPECT_EQ(image.texture->GetPixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.texture->GetPixel(0, 1), (Color{0, 0, 0, 1}));
}

TEST_F(WebTest, WhateverIsOutOfBoundsIsAFailedRequest) {
    const std::string local = "file://" + (folder.Path() / "local.png").string();
    // The length is given because there are zero bytes among these, and a plain C string would end
    // at the first.
    const std::string hugeJpeg{"\xff\xd8\xff\xc0\x00\x11\x08\x70\x00\x70\x00", 11};
    // This call also leaves local.png on the disk. The redirect to it thus leads to a real image,
    // and only the kind of address can make it fail.
    const Server server{{{"/missing", "HTTP/1.0 404 Not Found\r\n\r\n" + Png(3, "local.png")},
                         {"/text", Ok("hello")},
                         {"/cut", Ok(Png(3).substr(0, 40))},
                         {"/wide", Ok(Png(4097))},
                         {"/jpeg", Ok(hugeJpeg)},
                         {"/heavy", Ok(Png(3) + std::string(std::size_t{9} << 20, 'x'))},
                         {"/local", Redirect(local)},
                         {"/round", Redirect("/round")}}};
    // Each path stands beside a piece of the error it must cause. The wide image is one pixel over
    // 4096, and the heavy one is a good PNG with 9 MB of filler behind it, so that its size alone
    // is at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"/missing", "404"}, {"/text", "not a readable"}, {"/cut", "not a readable"}, {"/wide", "4096"},
        {"/jpeg", "4096"},   {"/heavy", "8 MB"},          {"/local", "file"},         {"/round", "redirects"}};
    for (const auto& [path, reason] : cases) {
        const WebImage image = Fetch(server.Url(path));
        EXPECT_FALSE(image.texture) << path;
        EXPECT_THAT(image.error, HasSubstr(reason));
    }
    EXPECT_THAT(Fetch(local).error, HasSubstr("not an http"));
    EXPECT_THAT(Fetch(server.Url("/silent"), std::chrono::milliseconds{50}).error, HasSubstr("timed out"));
}

TEST_F(WebTest, AnUntrustedCertificateIsAFailedRequestAlsoAfterARedirect) {
    // The image behind the certificate is a good one, so nothing but the certificate can make the
    // request fail.
    const Server secure{{}, Ok(Png(3))};
    const Server plain{{{"/away", Redirect(secure.Url("/image"))}}};
    for (const std::string& url : {secure.Url("/image"), plain.Url("/away")}) {
        const WebImage image = Fetch(url);
        EXPECT_FALSE(image.texture) << url;
        EXPECT_THAT(image.error, HasSubstr("certificate")) << url;
    }
}

TEST_F(WebTest, ASilentServerHoldsUpNeitherFramesNorTheEndOfTheWorld) {
    const Server server{{}};
    const auto start = std::chrono::steady_clock::now();
    // The task is declared outside the block so that it outlives the world that started it and can
    // be asked how it ended.
    Task<WebImage> request;
    {
        TestWorld brief;
        request = brief.Get<Web>().RequestImage(server.Url("/silent"));
        brief.Frames(10);
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_TRUE(request.WasCancelled());
    // Had the frames or the end of the world waited for the server, the whole time limit would
    // have passed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, Web::kTimeLimit / 2);
}

TEST_F(WebTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    web.SetBrowser([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Only the last address has a web scheme, a host and no space. It arrives as it was written,
    // capitals included.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a b", "http://", "HTTPS://example.org/?a=b"}) {
        web.OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/?a=b"));
}

}  // namespace
}  // namespace vorn
