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
    std::snprintf(name, sizeof name, "%04d", commandNumber);
    return name;
}

}  // namespace

IconTable::IconTable() : ownPictures_(kCommandCount) {
    for (int n = 0; n < kCommandCount; ++n) {
        if (IconOwner(n) == n) ownPictures_[n] = DecodeEmbedded(IconFileName(n));
    }
}

const Image* IconTable::picture(int commandNumber) const {
    const int owner = IconOwner(commandNumber);
    if (!IsCommandNumber(owner) || !ownPictures_[owner]) return nullptr;
    return &*ownPictures_[owner];
}

std::optional<Image> CardBackground() { return DecodeEmbedded("card"); }

std::optional<Image> BannerPicture() { return DecodeEmbedded("banner"); }

}  // namespace keycard
