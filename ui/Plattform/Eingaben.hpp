// The user's input that piled up while a long operation blocked the window: when
// the operation ends it is dropped instead of being carried out.
#pragma once

namespace zenaro {

// Processes the pending window messages, dropping the user's input among them:
// mouse clicks, key presses (with the shortcuts they would trigger), the wheel,
// touch and tablet input and the close of any window. Everything else pending
// (painting, timers, the program's own posted events) is carried out as usual.
// Called at the end of an operation that blocked the window, before its controls
// are usable again, so that what the user gave meanwhile is not carried out
// afterwards.
void EingabenVerwerfen();

// Drops the pending input (EingabenVerwerfen) when it goes, also when an error
// ends the operation.
class TEingabenVerwerfen {
public:
    TEingabenVerwerfen() = default;
    ~TEingabenVerwerfen() { EingabenVerwerfen(); }
    TEingabenVerwerfen(const TEingabenVerwerfen&) = delete;
    TEingabenVerwerfen& operator=(const TEingabenVerwerfen&) = delete;
};

}  // namespace zenaro
