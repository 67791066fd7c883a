#pragma once

#include <istream>
#include <vector>

/// A piece of music, read from the text format that docs/sound.md describes. Times count sixteenth notes.
struct Score {
    struct Note {
        int start;
        int length;
        int key;
        int velocity;
    };

    struct Track {
        int program = 0;
        /// On a drum track, the key that `x` strikes; else 0.
        int drum = 0;
        int volume = 100;
        int pan = 64;
        /// Sixteenths for each word of the track.
        int step = 2;
        int length = 0;
        std::vector<Note> notes;
    };

    /// Throws `std::runtime_error`, naming the line.
    static Score Read(std::istream& text);

    /// That of the longest track; shorter ones repeat.
    int length() const;

    float tempo = 120;
    /// The loudness to aim for: the root mean square of the samples, 0 to 1.
    float level = 0.1f;
    bool loops = false;
    std::vector<Track> tracks;
};
