/*
 * Checks the optional lines that extend a situation file, by writing them with additionsText and
 * parsing them with readAdditions. Only what differs from the defaults is written, so a default
 * situation adds no text, and reading no text gives the defaults back. Lines that do not fit throw
 * BadAdditions.
 */
#include "model/additions.h"

#include <gtest/gtest.h>

#include "listinput.h"

namespace {

SituationAdditions readBack(const std::string& text, int count) {
    ListReader in(text, "T.SUR");
    return readAdditions(in, count);
}

SituationAdditions lightWorkerWalking() {
    SituationAdditions a;
    a.editions = Editions::current;
    a.worker = {60, 1.65f, false};
    // Slots count from 0 but the text counts from 1, so this one is written as SEQUENCE, 2.
    SequenceAdditions& s = a.sequences[1];
    s.walkingSpeed = 1;
    s.walkingDirection = 90;
    s.Ap = 0.3f;
    s.Fr = 0.85f;
    s.solarLoad = true;
    s.ensemble = Ensemble::doubleLayerWoven;
    s.hood = true;
    return a;
}

}  // namespace

TEST(SituationAdditions, NothingWrittenAtTheDefaults) {
    EXPECT_EQ(additionsText(SituationAdditions{}, 20), "");
    EXPECT_TRUE(readBack("", 3).worker == Worker{});
}

TEST(SituationAdditions, WrittenOnlyForWhatDiffersAndReadBackEqual) {
    const SituationAdditions a = lightWorkerWalking();
    const std::string text = additionsText(a, 3);
    EXPECT_EQ(text,
              "EDITIONS,current\r\n"
              "WORKER, 60 , 1.65 , 0 \r\n"
              "SEQUENCE, 2 , 1 , 90 , .3 , .85 , 1 , 5 , 1 \r\n");
    const SituationAdditions b = readBack(text, 3);
    EXPECT_EQ(b.editions, a.editions);
    EXPECT_TRUE(b.worker == a.worker);
    for (size_t q = 0; q < a.sequences.size(); ++q) EXPECT_TRUE(b.sequences[q] == a.sequences[q]) << q;
    // A sequence beyond the count is not written: the file has no such sequence.
    EXPECT_EQ(additionsText(a, 1), "EDITIONS,current\r\nWORKER, 60 , 1.65 , 0 \r\n");
}

// Each text breaks one rule: an unknown edition or keyword, a 20 kg worker, a flag of .5, a
// missing item, sequence 4 of 3, ensemble 7, an Ap of 1.5, a word for a number.
TEST(SituationAdditions, RefusesWhatItDoesNotKnow) {
    for (const char* text : {"EDITIONS,2031\r\n", "COLOUR,1\r\n", "WORKER, 20 , 1.7 , 1 \r\n",
                             "WORKER, 70 , 1.7 , .5 \r\n", "WORKER, 70 , 1.7 \r\n", "SEQUENCE, 4 , 0 , 0 , 0 , 0 , 0 , 1 , 0 \r\n",
                             "SEQUENCE, 1 , 0 , 0 , 0 , 0 , 0 , 7 , 0 \r\n", "SEQUENCE, 1 , 0 , 0 , 1.5 , 0 , 0 , 1 , 0 \r\n",
                             "WORKER, heavy , 1.7 , 1 \r\n"}) {
        EXPECT_THROW(readBack(text, 3), BadAdditions) << text;
    }
}
