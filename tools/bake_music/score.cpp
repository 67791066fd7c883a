/*
 * Parses a score one line at a time. A track line opens a track, and lines of notes add to the
 * track opened last, so their order matters. A track's length doubles as the writing position: a
 * note starts there, and each word except a bar line moves it on by the track's step.
 */
#include "score.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int kSixteenthsPerBar = 16;

/// "C4" is 60; "F#3" and "Bb2" work too.
int KeyOf(const std::string& note) {
    // The index of a letter in this string is its semitone above C: D is at 2, F at 5, B at 11.
    const std::size_t semitone = std::string_view("C D EF G A B").find(note.front());
    if (semitone == std::string::npos || !std::isdigit(note.back()))
        throw std::runtime_error("\"" + note + "\" is no note");
    // For "F#3" this is 5 + 1 + 12 * 4 = 54.
    return static_cast<int>(semitone) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0' + 1);
}

Score::Track ReadTrackSettings(std::istream& words) {
    Score::Track track;
    const std::map<std::string, int*> fields{{"program", &track.program},
                                             {"drum", &track.drum},
                                             {"volume", &track.volume},
                                             {"pan", &track.pan},
                                             {"step", &track.step}};
    for (std::string name; words >> name;) {
        if (!fields.contains(name) || !(words >> *fields.at(name)))
            throw std::runtime_error("cannot set \"" + name + "\"");
    }
    return track;
}

void AddWord(Score::Track& track, const std::string& word) {
    if (word == "|") {
        // With a step of 2, a bar takes eight words.
        if (track.length % kSixteenthsPerBar != 0) throw std::runtime_error("a bar is not four beats long");
        return;
    }
    if (word == "-") {
        // Lengthens the notes that end right here, so a whole chord is held together. After a rest
        // no note ends here, and the word only passes time.
        for (Score::Note& note : track.notes) note.length += note.start + note.length == track.length ? track.step : 0;
    } else if (word == "x" || word == "o") {
        track.notes.push_back({track.length, track.step, track.drum, word == "x" ? 112 : 66});
    } else if (word != ".") {
        // Four sixteenths make a beat; notes that start on one are struck harder.
        const int velocity = track.length % 4 == 0 ? 106 : 94;
        std::istringstream chord(word);
        for (std::string note; std::getline(chord, note, '+');)
            track.notes.push_back({track.length, track.step, KeyOf(note), velocity});
    }
    track.length += track.step;
}

void ReadLine(Score& score, const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word.front() == '#') return;
    if (word == "tempo") {
        words >> score.tempo;
    } else if (word == "level") {
        words >> score.level;
    } else if (word == "loop") {
        score.loops = true;
    } else if (word == "track") {
        score.tracks.push_back(ReadTrackSettings(words));
    } else if (score.tracks.empty()) {
        throw std::runtime_error("notes before the first track");
    } else {
        do AddWord(score.tracks.back(), word);
        while (words >> word);
    }
}

}  // namespace

Score Score::Read(std::istream& text) {
    Score score;
    int number = 1;
    try {
        // The number goes up only after a line is read without error, so a failure names the right
        // line.
        for (std::string line; std::getline(text, line); ++number) ReadLine(score, line);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
    // A track of length 0 could never fill the piece by repeating.
    if (score.tracks.empty() || std::ranges::count(score.tracks, 0, &Track::length))
        throw std::runtime_error("a track is empty");
    return score;
}

int Score::length() const {
    return std::ranges::max(tracks, {}, &Track::length).length;
}
