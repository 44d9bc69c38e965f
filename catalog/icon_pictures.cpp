/*
 * Decodes the pictures compiled into the program on demand; IconTable keeps each owner's decoded
 * icon, so commands that share an owner share one decoding.
 */
#include "catalog/icon_pictures.h"

#include <cstdio>
#include <string>

#include "catalog/command_catalog.h"

namespace keycard {
namespace {

std::optional<Image> DecodeEmbedded(std::string_view name) { return DecodeJpeg(EmbeddedJpeg(name)); }

// Icon files are named by the owner's command number in four digits, "0017".
std::string IconFileName(int commandNumber) {
    char name[8];
    // %04d pads to four digits: 17 gives "0017"; eight bytes hold any command number with its
    // terminator.
    std::snprintf(name, sizeof name, "%04d", commandNumber);
    return name;
}

}  // namespace

IconTable::IconTable() : decoded_(kCommandCount, false), ownPictures_(kCommandCount) {}

const Image* IconTable::picture(int commandNumber) const {
    const int owner = IconOwner(commandNumber);
    if (!IsCommandNumber(owner)) return nullptr;
    if (!decoded_[owner]) {
        ownPictures_[owner] = DecodeEmbedded(IconFileName(owner));
        // Marked as tried even when decoding fails, so a missing or broken picture is not decoded
        // again.
        decoded_[owner] = true;
    }
    // The pointer stays valid for the table's life: both vectors are sized in the constructor and
    // never resized.
    return ownPictures_[owner] ? &*ownPictures_[owner] : nullptr;
}

std::optional<Image> CardBackground() { return DecodeEmbedded("card"); }

std::optional<Image> BannerPicture(Language language) {
    return DecodeEmbedded(language == Language::English ? "banner_en" : "banner");
}

}  // namespace keycard
