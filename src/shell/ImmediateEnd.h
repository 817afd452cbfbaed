#pragma once

namespace shell {

// Ends the program at once, without the exit's question and backup offer:
// the event loop stops, no window is asked to close, and the program returns
// from its start, releasing what it holds on the way.
void endProgramNow();

// Test hook: while one exists, the program does not end; the calls are counted.
class ImmediateEndRecorder
{
public:
    ImmediateEndRecorder();
    ~ImmediateEndRecorder();
    ImmediateEndRecorder(const ImmediateEndRecorder &) = delete;
    ImmediateEndRecorder &operator=(const ImmediateEndRecorder &) = delete;

    int ends() const { return m_ends; }

private:
    friend void endProgramNow();
    int m_ends = 0;
};

} // namespace shell
