#include "engine/render/png_rows.h"

#include <cstring>

#include "engine/scene/geometry.h"

// libpng reports damage by jumping back to the last setjmp, so nothing between has a destructor.
namespace babbelwin {
namespace {

void giveUp(png_structp png, png_const_charp /*reason*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*warning*/) {}

}  // namespace

PngRows::PngRows(std::string_view bytes)
    : unread_(bytes),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning)),
      info_(png_create_info_struct(png_)) {}

PngRows::~PngRows() {
    png_destroy_read_struct(&png_, &info_, nullptr);
}

void PngRows::supply(png_structp png, png_bytep into, std::size_t count) {
    std::string_view& unread = static_cast<PngRows*>(png_get_io_ptr(png))->unread_;
    if (count > unread.size()) png_error(png, "the file ends early");
    std::memcpy(into, unread.data(), count);
    unread.remove_prefix(count);
}

bool PngRows::start() {
    if (info_ == nullptr) return false;
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_set_read_fn(png_, this, supply);
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // each chunk has a checksum of its own
    passOverAllButThePicture();
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_filler(png_, kOpaque, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    return true;
}

// These rows apply no gamma, colour profile or background, so only the header, the palette, its transparency
// and the image data shape them. Every other chunk is passed over unread: text, above all, which a file may
// carry in hundreds of pieces that inflate to megabytes each, would otherwise be inflated and kept until the
// end.
void PngRows::passOverAllButThePicture() {
    constexpr int kAllButThePicture = -1;
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllButThePicture);
}

bool PngRows::read(std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_read_row(png_, row, nullptr);
    return true;
}

}  // namespace babbelwin
