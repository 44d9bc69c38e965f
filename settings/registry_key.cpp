#include "settings/registry_key.h"

#include <ctime>
#include <filesystem>
#include <utility>

#include "keyfile/atomic_file.h"
#include "keyfile/gbk_codec.h"
#include "keyfile/gbk_text.h"
#include "settings/hive_file.h"

namespace keycard {

namespace {

constexpr char kNotAHive[] = "该文件不是 Wine 注册表文件";

// A missing file is an empty hive; an unreadable one or one that isn't a hive gives nullopt and,
// when asked, the reason.
std::optional<HiveFile> LoadHive(const std::string& path, std::string* failure = nullptr) {
    FileContents contents = ReadWholeFile(path);
    std::optional<HiveFile> hive = contents.error ? std::nullopt : HiveFile::Parse(std::move(contents.bytes));
    if (!hive && failure != nullptr) *failure = contents.error.value_or(kNotAHive);
    return hive;
}

}  // namespace

RegistryKey::RegistryKey(std::string hivePath) : hivePath_(std::move(hivePath)) {}

bool RegistryKey::OpenKey(std::string_view path) {
    CloseKey();
    std::u16string key = NormalizeKeyPath(GbkToUtf16(path));
    failure_ = "注册表项路径为空";
    if (key.empty() || !LoadHive(hivePath_, &failure_)) return false;
    failure_.clear();
    openKey_ = std::move(key);
    return true;
}

void RegistryKey::CloseKey() { openKey_.reset(); }

std::optional<std::string> RegistryKey::ReadValueBytes(std::string_view name) const {
    if (!openKey_) return std::nullopt;
    const std::optional<HiveFile> hive = LoadHive(hivePath_);
    if (!hive) return std::nullopt;
    const std::optional<RegistryData> data = hive->FindValue(*openKey_, GbkToUtf16(name));
    if (!data) return std::nullopt;
    return AnsiValueBytes(*data);
}

bool RegistryKey::ReadStringValue(std::string_view name, std::string& text, std::size_t bufferSize,
                                  std::string_view defaultText) const {
    const std::optional<std::string> bytes = ReadValueBytes(name);
    if (!bytes || bytes->size() > bufferSize) {
        text = CutToCapacity(defaultText, bufferSize);
        return false;
    }
    text = bytes->substr(0, bytes->find('\0'));
    return true;
}

std::int32_t RegistryKey::ReadIntegerValue(std::string_view name, std::int32_t defaultValue) const {
    const std::optional<std::string> bytes = ReadValueBytes(name);
    if (!bytes || bytes->size() > 4) return defaultValue;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[i])) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

bool RegistryKey::WriteIntegerValue(std::string_view name, std::int32_t value) {
    // Without an open key the reason the open failed stays.
    if (!openKey_) return false;
    std::optional<HiveFile> hive = LoadHive(hivePath_, &failure_);
    if (!hive) return false;
    const std::string before = hive->Text();
    if (!hive->SetDword(*openKey_, GbkToUtf16(name), static_cast<std::uint32_t>(value), std::time(nullptr))) {
        failure_ = "注册表文件的最后一行没有结束，无法在其后写入";
        return false;
    }
    // The value as it already stands: a rewrite would only cost a write and its syncs, at every start-up.
    if (hive->Text() == before) return true;

    // Our own hive lives in a configuration directory that may not exist before the first write.
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(hivePath_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    const std::optional<std::string> written = WriteFileAtomically(hivePath_, hive->Text());
    failure_ = written.value_or("");
    return !written;
}

}  // namespace keycard
