#include "engine/render/png_rows.h"

#include <climits>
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
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_filler(png_, kOpaque, PNG_FILLER_AFTER);
    return png_get_bit_depth(png_, info_) == CHAR_BIT &&
           (png_get_color_type(png_, info_) & PNG_COLOR_MASK_COLOR) != 0 &&
           png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
}

bool PngRows::read(std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_read_row(png_, row, nullptr);
    return true;
}

}  // namespace babbelwin
