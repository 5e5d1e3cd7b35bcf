#pragma once
// A wave's call deck and the spawner's calling rule over it, with no clock and no units:
// the spawner steps it once per burst frame, the content check runs it to the end to learn
// whether a wave calls all of its units. A burst calls one unit of every level 0 entry
// that still has units, from the burst's start onward; a level 1 entry (any level but 0)
// closes the burst after one unit of its own; once a level 1 entry and everything before
// it in the burst are used up, bursts begin after it; a burst that calls nobody ends the
// wave. Some decks end early (a used-up level 1 entry met by an empty burst), and the
// content must not hold such a wave.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ks {

/// The deck's lists and position keep the spawner's own field names: the spawner is a deck.
struct WaveDeck {
    /// What one step did.
    struct Step {
        int32_t called = -1;     // the unit number called, -1 when none was
        bool burstEnds = false;  // the next step waits for the next burst
        bool over = false;       // the deck calls nobody any more
    };

    std::vector<int32_t> _countList, _delayLevelList, _numList;
    int32_t _blockIndex = 0;
    int32_t _currentIndex = 0;
    int32_t _startIndex = 0;
    int32_t _calledCount = 0;

    /// Takes a wave's three parallel lists and starts at its first entry.
    void Deal(std::vector<int32_t> counts, std::vector<int32_t> levels,
              std::vector<int32_t> numbers) {
        _countList = std::move(counts);
        _delayLevelList = std::move(levels);
        _numList = std::move(numbers);
        _currentIndex = 0;
        _startIndex = 0;
        _calledCount = 0;
        _blockIndex = static_cast<int32_t>(_countList.size());
    }

    /// One step; `call(number)` runs before the entry is used, so a call that throws
    /// leaves the deck as it was.
    template <class Call>
    Step Next(Call&& call) {
        const int32_t n = static_cast<int32_t>(_countList.size());
        if (_currentIndex >= n) {
            if (_calledCount == 0)
                return {.over = true};
            _calledCount = 0;
            _currentIndex = _startIndex;
            return {.burstEnds = true};
        }
        const size_t i = static_cast<size_t>(_currentIndex);
        if (_delayLevelList.at(i) == 0) {
            if (_countList[i] <= 0) {
                ++_currentIndex;
                return {};
            }
            const int32_t number = _numList.at(i);
            call(number);
            --_countList[i];
            ++_currentIndex;
            ++_calledCount;
            return {.called = number};
        }
        if (_countList[i] > 0) {
            const int32_t number = _numList.at(i);
            call(number);
            --_countList[i];
            EndBurst();
            return {.called = number, .burstEnds = true};
        }
        if (_calledCount != 0) {
            EndBurst();
            return {.burstEnds = true};
        }
        if (_blockIndex + 1 >= n)
            return {.over = true};
        _startIndex = _blockIndex + 1;
        _blockIndex = n;
        _currentIndex = _startIndex;
        _calledCount = 0;
        return {};
    }

    /// Every unit number the deck calls from here on, in calling order. It always ends:
    /// between two calls the position only moves forward, or back to a burst's start after
    /// a call, and a burst's start only moves forward.
    std::vector<int32_t> RunToEnd() {
        std::vector<int32_t> calls;
        while (!Next([&](int32_t number) { calls.push_back(number); }).over) {
        }
        return calls;
    }

private:
    void EndBurst() {
        _calledCount = 0;
        _blockIndex = _currentIndex;
        _currentIndex = _startIndex;
    }
};

}  // namespace ks
