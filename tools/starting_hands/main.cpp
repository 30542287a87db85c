// quillane-starting-hands: the human's share of the pot against one opponent before any board
// card, counted over every board and every pair the opponent can hold (2,097,572,400 cases), for
// each of the 169 kinds of starting hand. Prints the rows of the table in
// chances/starting_hands.cpp: the halves of the pot won, row by the first rank, column by the
// second, suited above the diagonal. A suit changed for another changes no share, so one hand
// of each kind is counted.
#include "chances/pot_chance.h"
#include "chances/starting_hands.h"
#include "chances/worker_pool.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <thread>

int main() {
    WorkerPool pool(std::max(1u, std::thread::hardware_concurrency()));
    for (std::int32_t first = 0; first < 13; ++first) {
        std::cout << "    {{";
        for (std::int32_t second = 0; second < 13; ++second) {
            const StartingHand kind = startingHandAt(first, second);
            ChanceQuestion question;
            question.hole = {kind.first.pictureIndex(), kind.second.pictureIndex()};
            question.opponents = 1;
            const ChanceAnswer answer = countedByRunouts(question, nullptr, &pool).value();
            // The share is the exact sum over twice the cases, far within a double's precision.
            const double halves = answer.share * 2.0 * static_cast<double>(answer.cases);
            std::cout << static_cast<std::int64_t>(std::llround(halves))
                      << (second < 12 ? ", " : "");
        }
        std::cout << "}},\n" << std::flush;
    }
}
