// The race of a new player's start: the client's first drawn frame and its memory, against the reference poker program
// when it is installed (its own executable on the PATH, or in Debian's folder of games), otherwise against an empty
// window. Both start fresh, in turn, in a real window under an X server of their own, and are watched from outside:
// the time from the start to the first frame that the screen shows drawn, and the memory resident 3 s after the start.
#pragma once

#include "Figures.h"

#include <utility>
#include <vector>

namespace quorvel::bench {

class Race {
public:
    static constexpr int starts = 5;

    // `program` is this benchmark's own path; the client lies beside it.
    explicit Race(const QString& program);

    bool hasReferenceProgram() const { return !m_reference.isEmpty(); }
    // What the client is measured against, as a figure names it.
    QString reference() const;

    // Of one start of each, counted from 0; the first asking runs them all.
    // The client's time to its first drawn frame, as a multiple of the reference's.
    Sample firstFrame(int start);
    // The client's memory 3 s after its start, as a multiple of the reference's.
    Sample memory(int start);

private:
    void run();

    QString m_program;
    QString m_reference;
    bool m_ran = false;
    // Milliseconds to the first drawn frame and megabytes, of each start.
    std::vector<std::pair<double, double>> m_client;
    std::vector<std::pair<double, double>> m_references;
};

// The children that the race runs.
int watchStart();
int emptyWindow();

} // namespace quorvel::bench
