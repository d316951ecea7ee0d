/*
 * Sends requests to servers on this machine and checks which answers count as a success, and which
 * error ends the others. Start runs Fetch or Send as a routine on a new component, the routine
 * stores its answer in the fixture's result, and Outcome waits for it; Ask does both steps.
 * Answers come from the scripted TestWebService or, where single bytes and their timing matter,
 * from a socket that StartByHand hands to the test. Tests that change httpLimits do so before
 * LaunchPlatform.
 */
#include "support/Rig.h"
#include "support/TestWebService.h"

#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// The address is taken by value, so that the coroutine keeps its own copy while it is suspended.
// The result is only pointed to and must outlive the routine.
Routine Fetch(QString address, std::optional<WebResponse>* result) {
    const WebRequest request = WebRequest::Get(address);
    *result = co_await request.Response();
}

Routine Send(QString address, QByteArray body, std::optional<WebResponse>* result) {
    const WebRequest request = WebRequest::Post(address, body, "application/json");
    *result = co_await request.Response();
}

class HttpTest : public RigTest {
protected:
    // The old result is cleared first, or Outcome would return it at once. A body that is given
    // makes the request a POST, even if it is empty.
    void Start(const QString& address, const std::optional<QByteArray>& body = std::nullopt) {
        result.reset();
        owner = Component::Create<Component>(Stage::instance->Canvas());
        owner->StartRoutine(body ? Send(address, *body, &result) : Fetch(address, &result));
        EXPECT_FALSE(result) << "no answer comes in the frame that asked";
    }

    WebResponse Outcome() {
        WaitUntil([this] { return result.has_value(); });
        return *result;
    }

    WebResponse Ask(const QString& address, const std::optional<QByteArray>& body = std::nullopt) {
        Start(address, body);
        return Outcome();
    }

    /// Starts a request whose answer the test writes byte by byte.
    QTcpSocket& StartByHand() {
        // The server goes on listening between calls, so a test can take several connections from
        // it in turn.
        if (!bare.isListening())
            bare.listen(QHostAddress::LocalHost);
        Start(QStringLiteral("http://127.0.0.1:%1/").arg(bare.serverPort()));
        WaitUntil([this] { return bare.hasPendingConnections(); });
        // The socket is a child of the server, so the reference stays good after this method
        // returns.
        QTcpSocket& socket = *bare.nextPendingConnection();
        // Waits for the first bytes of the request, so that the test never answers before it was
        // asked.
        WaitUntil([&socket] { return socket.bytesAvailable() > 0; });
        return socket;
    }

    TestWebService service;
    QTcpServer bare;
    Component* owner = nullptr;
    std::optional<WebResponse> result;
};

TEST_F(HttpTest, OnlyAWholeAnswerWithAGoodStatusFromAWebAddressSucceeds) {
    httpLimits.answerBytes = 100'000;
    LaunchPlatform();
    const QByteArray largest(httpLimits.answerBytes, 'x');
    // qCompress puts a length of four bytes before its zlib stream; without it the rest is what
    // "deflate" means in HTTP. Unpacked it is 50 * 100,000 = 5,000,000 bytes, far over the cap,
    // though few are sent.
    const QByteArray bomb = qCompress(largest.repeated(50)).mid(4);
    const struct {
        const char* what;
        HttpAnswer answer;
        bool succeeds;
    } cases[] = {
        {"the largest answer", {200, largest, {{"Set-Cookie", "seen=1"}}}, true},
        {"a redirection", {302, "", {{"Location", "/preset/1/1"}}}, true},
        {"a redirection to a file", {302, "", {{"Location", "file:///etc/passwd"}}}, false},
        {"a redirection to nowhere, with a body", {302, "[]"}, false},
        {"a choice of places", {300, "[]"}, false},
        {"not modified", {304}, false},
        {"an endless redirection", {302, "", {{"Location", "/case"}}}, false},
        {"a client error", {400, "[]"}, false},
        {"a demand for a password", {401, "[]", {{"WWW-Authenticate", "Basic realm=\"x\""}}}, false},
        {"a server error", {500, "[]"}, false},
        {"a byte too many", {200, largest + 'x'}, false},
        {"too much once unpacked", {200, bomb, {{"Content-Encoding", "deflate"}}}, false},
        {"damaged compression", {200, QByteArray(64, '\xff'), {{"Content-Encoding", "gzip"}}}, false},
    };
    for (const auto& [what, answer, succeeds] : cases) {
        service.Script("/case", answer);
        const WebResponse response = Ask(service.Address() + "/case");
        EXPECT_EQ(response.succeeded, succeeds) << what << ": " << response.error.toStdString();
        EXPECT_EQ(response.error.isEmpty(), succeeds) << what;
    }

    QTcpSocket& cutShort = StartByHand();
    // The first case above set a cookie named "seen"; a later request must not bring it back.
    EXPECT_THAT(cutShort.readAll().toStdString(), testing::Not(HasSubstr("seen")));
    // Nine bytes are promised and four are sent before the connection closes.
    cutShort.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    cutShort.disconnectFromHost();
    EXPECT_FALSE(Outcome().succeeded);

    service.Stop();
    for (const QString& address :
         {service.Address(), "file://" + TestFile("CMakeLists.txt"), QString("data:,x")})
        EXPECT_FALSE(Ask(address).succeeded) << address.toStdString();
}

TEST_F(HttpTest, APostIsTakenOnlyByA2xxAndGoesOnlyWhereItArrivesWhole) {
    LaunchPlatform();
    const QByteArray body = R"({"gpgs_id":"7"})";
    service.Script("/elsewhere", {200, "taken"});
    // The same Location goes with each status, so the status alone decides. 307 and 308 must
    // repeat the POST with its body and type, while 301 to 304 must fail without any request
    // reaching the other place.
    const struct {
        int status;
        bool succeeds;
    } cases[] = {{200, true},  {201, true},  {204, true}, {301, false}, {302, false},
                 {303, false}, {304, false}, {307, true}, {308, true}};
    for (const auto& [status, succeeds] : cases) {
        service.Script("/case", {status, "", {{"Location", "/elsewhere"}}});
        // The service keeps the requests of earlier cases, so only the growth in their number
        // tells about this one.
        const size_t before = service.Requests("/elsewhere").size();
        const WebResponse response = Ask(service.Address() + "/case", body);
        EXPECT_EQ(response.succeeded, succeeds) << status << ": " << response.error.toStdString();
        const std::vector<HttpRequest> moved = service.Requests("/elsewhere");
        ASSERT_EQ(moved.size() - before, status >= 307 ? 1 : 0) << status;
        if (status >= 307) {
            EXPECT_EQ(moved.back().method, "POST") << status;
            EXPECT_EQ(moved.back().body, body) << status;
            EXPECT_EQ(moved.back().contentType, "application/json") << status;
        }
    }
}

TEST_F(HttpTest, AStallIsMeasuredInRealTimeAndFromTheLastByte) {
    httpLimits.stall = 1s;
    LaunchPlatform();
    QTcpSocket& slow = StartByHand();
    slow.write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 12\r\n\r\n");
    // The loop's time moves on while no byte arrives, and the transfer must survive it.
    MainLoop::instance->Advance(60);
    QTimer drip;
    drip.callOnTimeout([&slow] { slow.write("x"); });
    // Twelve bytes at 110 ms each take about 1.3 s, longer than the stall limit of 1 s, but no
    // single gap comes near it.
    drip.start(110ms);
    EXPECT_EQ(Outcome().body, "xxxxxxxxxxxx");
    drip.stop();

    StartByHand().write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_EQ(Outcome().error, "The transfer stalled");
}

TEST_F(HttpTest, ATransferEndsAtItsDeadlineHoweverItTrickles) {
    httpLimits.deadline = 1s;
    LaunchPlatform();
    QTcpSocket& slow = StartByHand();
    slow.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    QTimer drip;
    drip.callOnTimeout([&slow] { slow.write("x"); });
    // At this pace the promised 100,000 bytes would take 5,000 s. The bytes come too often for a
    // stall, so only the deadline can end the transfer.
    drip.start(50ms);
    EXPECT_EQ(Outcome().error, "The transfer took too long");
}

TEST_F(HttpTest, AnAnswerThatAnnouncesMoreThanTheCapEndsBeforeItsBody) {
    httpLimits.answerBytes = 100'000;
    LaunchPlatform();
    // One byte over the cap is announced and only one is ever sent, so the error has to come from
    // the header.
    StartByHand().write("HTTP/1.1 200 OK\r\nContent-Length: 100001\r\n\r\nx");
    EXPECT_EQ(Outcome().error, "The answer is too large");
}

TEST_F(HttpTest, ARequestIsAbortedWithItsRoutineAndWithTheApp) {
    LaunchPlatform();
    const QTcpSocket& first = StartByHand();
    owner->Destroy();
    WaitUntil([&first] { return first.state() == QAbstractSocket::UnconnectedState; });
    EXPECT_EQ(HttpClient::instance->PendingCount(), 0);

    const QTcpSocket& second = StartByHand();
    // Launching again while the second request is pending must close its connection and leave the
    // result unset.
    LaunchPlatform();
    WaitUntil([&second] { return second.state() == QAbstractSocket::UnconnectedState; });
    EXPECT_FALSE(result);
}

TEST_F(HttpTest, AServerThatNobodyVouchesForIsRefused) {
    LaunchPlatform();
    QFile file(TestFile("fixtures/self-signed.pem"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pem = file.readAll();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The certificate and its key are both read from the same PEM text.
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    QSslServer impostor;
    impostor.setSslConfiguration(configuration);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const WebResponse response = Ask(QStringLiteral("https://127.0.0.1:%1/").arg(impostor.serverPort()));
    EXPECT_THAT(response.error.toStdString(), HasSubstr("self-signed"));
}

TEST_F(HttpTest, ARequestThatIsDroppedJustAsItFailsGivesNoWarning) {
    LaunchPlatform();
    service.Stop();
    // The refusal comes from another thread, so the drops are spread over the time that it takes.
    for (auto lifetime = 0us; lifetime < 500us; ++lifetime) {
        const WebRequest request = WebRequest::Get(service.Address());
        // Spins instead of sleeping, as a sleep is too coarse for steps of a microsecond. The
        // request is dropped at the end of each pass, after 0 to 499 microseconds.
        for (const QDeadlineTimer end(lifetime, Qt::PreciseTimer); !end.hasExpired();) {
        }
    }
    // Waiting for one more answer gives whatever the dropped requests left behind a chance to
    // arrive before the test ends.
    EXPECT_FALSE(Ask(service.Address()).succeeded);
}

} // namespace
