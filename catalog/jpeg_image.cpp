#include "catalog/jpeg_image.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <utility>

#include <jpeglib.h>

namespace keycard {
namespace {

// Larger pictures than this are refused before anything is allocated for them.
constexpr long kMaxPixels = 4096L * 4096L;

struct ErrorManager {
    jpeg_error_mgr base;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf escape;
};

// Everything a decoding changes lives here, in the caller's frame, so nothing is left
// indeterminate by a jump back to the setjmp in ReadPicture.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool keepFourComponents = false;
    JpegSamples samples;
};

// libjpeg's default would print and call exit(); we jump back to ReadPicture instead.
[[noreturn]] void FailDecoding(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings (level -1) mean damaged or truncated data, which libjpeg would paper over with
// grey; such a picture counts as none. Trace messages are dropped.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) FailDecoding(info);
}

void DropMessage(j_common_ptr) {}

bool ReadPicture(std::span<const std::uint8_t> bytes, Decoding& d) {
    if (setjmp(d.errors.escape) != 0) return false;

    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    if (d.keepFourComponents && d.info.num_components == 4) {
        // Read as CMYK with nothing converted: the samples come out as they were written.
        d.info.jpeg_color_space = JCS_CMYK;
        d.info.out_color_space = JCS_CMYK;
    } else {
        d.info.out_color_space = JCS_RGB;
    }
    jpeg_calc_output_dimensions(&d.info);
    if (static_cast<long>(d.info.output_width) * static_cast<long>(d.info.output_height) > kMaxPixels) return false;

    jpeg_start_decompress(&d.info);
    d.samples.width = static_cast<int>(d.info.output_width);
    d.samples.height = static_cast<int>(d.info.output_height);
    d.samples.components = d.info.output_components;
    const std::size_t rowBytes = static_cast<std::size_t>(d.samples.width) * static_cast<std::size_t>(d.samples.components);
    d.samples.bytes.resize(rowBytes * static_cast<std::size_t>(d.samples.height));
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.samples.bytes.data() + rowBytes * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

std::optional<JpegSamples> Decode(std::span<const std::uint8_t> bytes, bool keepFourComponents) {
    if (bytes.empty()) return std::nullopt;  // libjpeg's memory source treats an empty buffer as an error

    Decoding d;
    d.keepFourComponents = keepFourComponents;
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = FailDecoding;
    d.errors.base.emit_message = OnMessage;
    d.errors.base.output_message = DropMessage;

    const bool whole = ReadPicture(bytes, d);
    jpeg_destroy_decompress(&d.info);
    if (!whole) return std::nullopt;
    return std::move(d.samples);
}

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    std::optional<JpegSamples> samples = Decode(bytes, false);
    if (!samples) return std::nullopt;
    return Image{samples->width, samples->height, std::move(samples->bytes)};
}

std::optional<JpegSamples> DecodeJpegSamples(std::span<const std::uint8_t> bytes) { return Decode(bytes, true); }

}  // namespace keycard

