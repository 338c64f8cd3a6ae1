/*
 * Pins down the order and lifetime rules of Event, Connection and Ref. Listeners append their
 * letter to a shared string, so one comparison shows who was called, in which order and how often.
 * The handlers also change, nest or destroy the event while it is being raised.
 */
#include "support/test_world.h"

namespace vorn {
namespace {

struct Listener final : Tracked {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear() {
        heard += name;
        // Runs after the letter is added, still inside the raise.
        if (afterwards) afterwards();
    }

    std::string& heard;
    char name;
    std::function<void()> afterwards;
};

class Events : public testing::Test {
protected:
    std::string Raise() {
        event.Raise(1);
        // Empties the string, so each raise is judged alone.
        return std::exchange(heard, {});
    }

    void AddAllThree() {
        for (Listener* listener : {a.get(), b.get(), c.get()}) event.Add(listener, &Listener::Hear);
    }

    // The listeners keep a reference to this string, so it has to be declared before them.
    std::string heard;
    Event<int> event;
    Owned<Listener> a = MakeOwned<Listener>(heard, 'a');
    Owned<Listener> b = MakeOwned<Listener>(heard, 'b');
    Owned<Listener> c = MakeOwned<Listener>(heard, 'c');
};

TEST_F(Events, AddKeepsDuplicatesAndRemoveTakesTheLastMatch) {
    event.Add(a.get(), &Listener::Hear);
    event.Add(b.get(), &Listener::Hear);
    event.Add(a.get(), &Listener::Hear);
    // b is listed already, so AddOnce adds nothing.
    event.AddOnce(b.get(), &Listener::Hear);
    EXPECT_EQ(Raise(), "aba");

    // Taking the first a instead would leave "ba". Removing c, which was never added, does
    // nothing.
    event.Remove(a.get(), &Listener::Hear);
    event.Remove(c.get(), &Listener::Hear);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(Events, ChangesDuringARaiseCountFromTheNextOne) {
    event.Add(a.get(), &Listener::Hear);
    event.Add(b.get(), &Listener::Hear);
    a->afterwards = [&] {
        event.Remove(a.get(), &Listener::Hear);
        // b is still called in this raise although it was removed; a destroyed listener, in the
        // next test, is not.
        event.Remove(b.get(), &Listener::Hear);
        event.Add(c.get(), &Listener::Hear);
    };
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "c");
}

TEST_F(Events, AListenerDestroyedDuringARaiseIsSkipped) {
    AddAllThree();
    a->afterwards = [&] { b.reset(); };
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(Events, RaisesNest) {
    AddAllThree();
    b->afterwards = [&] {
        // The length check keeps the inner raise from nesting again. It calls all three, then the
        // outer raise goes on with c: "ab", "abc", "c".
        if (heard.size() == 2) event.Raise(2);
    };
    EXPECT_EQ(Raise(), "ababcc");
}

TEST_F(Events, ALambdaMayDisconnectItselfAndStillUseItsCaptures) {
    Connection connection;
    // After disconnecting, the lambda still reads text, so its captures must outlive the call.
    // Forty letters are meant for the heap in common string implementations.
    connection = event.Connect(a.get(), [&, text = std::string(40, 'x')] {
        connection.Disconnect();
        heard += text;
    });
    EXPECT_EQ(Raise().size(), 40u);
    EXPECT_EQ(Raise(), "");
}

TEST_F(Events, AnEventMayDieBeforeItsListenersEvenInItsOwnRaise) {
    auto brief = std::make_unique<Event<>>();
    Connection first = brief->Connect(a.get(), &Listener::Hear);
    const Connection second = brief->Connect(b.get(), &Listener::Hear);
    a->afterwards = [&] { brief.reset(); };
    brief->Raise();
    // The event is gone by now, and disconnecting from it must do nothing.
    first.Disconnect();
    EXPECT_EQ(heard, "ab");
}

TEST_F(Events, AHandlerListCanBeLentToAnotherEvent) {
    Event<int> relay;
    relay.Add(a.get(), &Listener::Hear);
    relay.Add(b.get(), &Listener::Hear);
    event.Add(a.get(), &Listener::Hear);
    event.AddAll(relay);
    EXPECT_EQ(Raise(), "aab");
    // Takes out one a and one b, leaving the a that was added directly.
    event.RemoveAll(relay);
    EXPECT_EQ(Raise(), "a");
}

TEST_F(Events, RaisingAllocatesNothing) {
    AddAllThree();
    const Connection connection = event.Connect(nullptr, [&](int value) { heard += static_cast<char>('0' + value); });
    EXPECT_EQ(CountAllocations([&] { event.Raise(7); }), 0);
    EXPECT_EQ(heard, "abc7");
}

struct IFirst : virtual Tracked {};
struct ISecond : virtual Tracked {};
struct Both final : IFirst, ISecond {};

TEST(Refs, AreEqualAcrossInterfacesAndFalseAfterTheTargetsEnd) {
    Owned<Both> both = MakeOwned<Both>();
    // The two interfaces sit at different places inside Both, so equality has to go by the object
    // and not by the pointer's address.
    const Ref<IFirst> first = both.get();
    const Ref<ISecond> second = first.As<ISecond>();
    EXPECT_TRUE(second && first == second);
    EXPECT_FALSE(first.As<Listener>());

    both.reset();
    EXPECT_FALSE(first || second);
    EXPECT_THAT([&] { *second; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("ISecond")));
}

}  // namespace
}  // namespace vorn
