#pragma once
// The data of one value line in a Wine registry hive file ("name"=data) and the bytes that the
// ANSI registry functions give for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keycard {

enum RegistryType : std::uint32_t {
    kRegString = 1,
    kRegExpandString = 2,
    kRegBinary = 3,
    kRegDword = 4,
    kRegMultiString = 7,
};

struct RegistryData {
    std::uint32_t type = kRegBinary;
    std::string bytes;  // as stored: strings in UTF-16LE with their terminating zero
};

// Decodes "text", str:"text", str(N):"text", dword:XXXXXXXX, hex:.. and hex(N):..; nullopt for anything else.
// data is the text after '=' with continuation lines already joined.
std::optional<RegistryData> DecodeValueData(std::string_view data);

// The bytes that an ANSI query returns: string types converted to the ANSI code page, others unchanged.
std::string AnsiValueBytes(const RegistryData& data);

// The data text of a 32-bit integer value: dword:%08x.
std::string EncodeDword(std::uint32_t value);

}  // namespace keycard
