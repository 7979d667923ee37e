#pragma once

namespace zepa {

// The system's font configuration read on a thread of its own while the
// program starts Qt and prepares its folder.
//
// The first font the window asks for makes Qt fill its font database, and
// fontconfig first reads its configuration files and caches: about a third
// of the time a bare Qt window takes to appear, paid on the way to the
// window's first paint. Read here, beside the work that comes before the
// first font, it is ready (or nearly) when that font is asked for. fontconfig
// reads its configuration once per process and safely from any thread; a
// second reader while the first is at work reads it again and keeps one.
//
// Made at the top of main, before QApplication. Where Qt's fonts do not come
// from fontconfig (the library is not loaded), nothing is started and
// nothing changes.
class CaratteriInAnticipo {
public:
    CaratteriInAnticipo();
    // Waits for the reading, if still under way: no thread outlives main.
    ~CaratteriInAnticipo();
    CaratteriInAnticipo(const CaratteriInAnticipo&) = delete;
    CaratteriInAnticipo& operator=(const CaratteriInAnticipo&) = delete;

    // Whether a reading was started (false where fontconfig is not loaded,
    // or another reading is already under way).
    bool avviata() const { return avviata_; }

private:
    bool avviata_ = false;
};

// Waits until the reading begun by a CaratteriInAnticipo is over; returns at
// once if none is under way. Called before the program's first font, so that
// Qt does not start a second reading of its own beside it.
void AttendiCaratteri();

}  // namespace zepa
