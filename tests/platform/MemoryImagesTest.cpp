// Pictures decoded at run time: sizes read from file headers, and memory art drawn by the canvas
// like any other art, kept while something shows it.
#include <SDL_image.h>

#include "PlatformFixture.h"
#include "engine/ImageHolder.h"
#include "platform/HeadlessCanvas.h"
#include "platform/ImageHeader.h"
#include "platform/MemoryImages.h"
#include "platform/WebImageLoader.h"

namespace {

using tob::ImageHeader;
using tob::MemoryImages;

// SDL_FillRect with a null rectangle fills the whole surface. The colour carries alpha in its top
// byte, so callers pass 0xff there for an opaque picture.
tob::SurfacePtr flat(int w, int h, Uint32 argb) {
  tob::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, argb);
  return s;
}

// `save` writes the surface into an SDL stream; returns the bytes written.
template <class Save>
std::string encoded(SDL_Surface* s, Save save) {
  // A memory stream cannot grow, so the buffer has to hold the largest result up front: four bytes
  // a pixel plus 64 KiB for headers and tables. For 37 x 21 that is 3108 + 65536 = 68644 bytes.
  std::string buf(static_cast<std::size_t>(s->w) * s->h * 4 + 65536, '\0');
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  save(s, rw);
  // The stream position is the encoded length, so it is read before the stream is closed. The
  // savers get 0 as their free flag and leave the closing to this function.
  buf.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return buf;
}

class MemoryImagesTest : public tobtest::PlatformFixture {};

TEST_F(MemoryImagesTest, HeadersGiveFormatAndSizeWithoutDecoding) {
  auto s = flat(37, 21, 0xff00ff00);
  const std::string png = encoded(s.get(), [](SDL_Surface* p, SDL_RWops* rw) { IMG_SavePNG_RW(p, rw, 0); });
  const std::string jpg = encoded(s.get(), [](SDL_Surface* p, SDL_RWops* rw) { IMG_SaveJPG_RW(p, rw, 0, 80); });
  const std::string bmp = encoded(s.get(), [](SDL_Surface* p, SDL_RWops* rw) { SDL_SaveBMP_RW(p, rw, 0); });
  // A GIF stores its size as two little-endian 16-bit numbers after the signature: 0x25 is 37 and
  // 0x15 is 21. The explicit length of 10 keeps the zero bytes, which would otherwise end the
  // string early.
  const std::string gif = std::string("GIF89a\x25\x00\x15\x00", 10) + std::string(20, '\0');
  const std::pair<std::string, const char*> cases[] = {{png, "png"}, {jpg, "jpeg"}, {bmp, "bmp"}, {gif, "gif"}};
  for (const auto& [bytes, format] : cases) {
    auto h = ImageHeader::read(bytes);
    ASSERT_TRUE(h) << format;
    EXPECT_EQ(h->format, format);
    EXPECT_EQ(h->width, 37) << format;
    EXPECT_EQ(h->height, 21) << format;
  }
  // Twenty bytes of a PNG end just after the width, before the height, so a header that is only
  // partly there must be refused too.
  for (std::string bad : {std::string("<svg/>"), png.substr(0, 20), jpg.substr(0, 3), std::string()}) EXPECT_FALSE(ImageHeader::read(bad));
}

// A tiny GIF whose screen is 1x1 but whose frames are huge: the decoder allocates a frame's size.
TEST_F(MemoryImagesTest, AGifIsAsLargeAsItsLargestFrame) {
  auto frame = [](int w, int h) {
    return std::string("\x2c\0\0\0\0", 5) + char(w & 255) + char(w >> 8) + char(h & 255) + char(h >> 8) +
           std::string("\0\x02\x02\x4c\x01\0", 6);
  };
  const std::string screen("GIF89a\x01\0\x01\0\0\0\0", 13);
  const std::string extension("\x21\xf9\x04\0\0\0\0\0", 8);
  const struct {
    std::string bytes;
    int w, h;
  } cases[] = {
      {screen + frame(65535, 65535) + ";", 65535, 65535},
      {screen + frame(1, 1) + extension + frame(40000, 2) + ";", 40000, 2},
      {screen + "\x7f" + frame(3, 50000), 3, 50000},  // a stray byte before the frame, no trailer
      {screen + frame(1, 1) + ";" + frame(9000, 9000), 1, 1},  // after the trailer nothing is read
      // An empty graphic control block: the decoder reads one run of blocks more (here one of 33
      // bytes that looks like an extension whose first block would hide the frame behind it).
      {screen + std::string("\x21\xf9\0\x21\x01\x40", 6) + std::string(32, '\0') + frame(9000, 9000) + ";", 9000, 9000},
  };
  for (const auto& c : cases) {
    auto h = ImageHeader::read(c.bytes);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, c.w);
    EXPECT_EQ(h->height, c.h);
  }
  std::string error;
  EXPECT_FALSE(tob::WebImageLoader::decode(cases[0].bytes, error));
  EXPECT_NE(error.find("65535x65535"), std::string::npos) << error;
}

TEST_F(MemoryImagesTest, DecodingKeepsPicturesSmallAndRefusesHugeOnes) {
  std::string error;
  auto big = flat(800, 400, 0xffff0000);
  auto kept = tob::WebImageLoader::decode(encoded(big.get(), [](SDL_Surface* p, SDL_RWops* rw) { IMG_SavePNG_RW(p, rw, 0); }), error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->w, tob::WebImageLoader::kKeptSide);
  EXPECT_EQ(kept->h, tob::WebImageLoader::kKeptSide / 2);
  // This picture has just 4100 pixels, far fewer than the 800 x 400 one accepted above, so its
  // refusal cannot come from the area. The error has to name the size.
  auto wide = flat(1025, 4, 0xffff0000);
  EXPECT_FALSE(tob::WebImageLoader::decode(encoded(wide.get(), [](SDL_Surface* p, SDL_RWops* rw) { IMG_SavePNG_RW(p, rw, 0); }), error));
  EXPECT_NE(error.find("1025x4"), std::string::npos) << error;
}

TEST_F(MemoryImagesTest, TheCanvasDrawsMemoryArtStretchedAndThePictureGoesWithItsLastHolder) {
  // The store is shared by the whole process, so the counts are compared with this starting value
  // and not with zero.
  std::size_t before = MemoryImages::get().size();
  auto red = flat(10, 10, 0xffe01010);
  auto holder = std::make_shared<tob::ImageHolder>();
  holder->show(MemoryImages::get().add(red.get(), "red"));
  EXPECT_EQ(MemoryImages::get().size(), before + 1);
  holder->setSize(200, 100);
  holder->x = 100;
  holder->y = 100;
  stage_->addChild(holder);
  tob::HeadlessCanvas canvas(800, 480, library(), log_);
  tob::Renderer::render(*stage_, canvas, 0x000000);
  // The 10 x 10 picture now covers 100 to 300 across and 100 to 200 down. Two points lie near
  // opposite corners inside it, and two lie 10 pixels past its right and bottom edges.
  EXPECT_TRUE(tobtest::isRed(canvas.pixel(110, 110)));
  EXPECT_TRUE(tobtest::isRed(canvas.pixel(290, 190)));
  EXPECT_TRUE(tobtest::isBlack(canvas.pixel(310, 150)));
  EXPECT_TRUE(tobtest::isBlack(canvas.pixel(150, 210)));
  // The stage and the local pointer both own the holder, so both must let go before the picture
  // leaves the store. The canvas is still alive here, so having drawn the picture must not keep
  // it.
  stage_->removeChild(holder.get());
  holder.reset();
  EXPECT_EQ(MemoryImages::get().size(), before);
  EXPECT_EQ(MemoryImages::get().scaled("memory:999999", 4, 4), nullptr);
}

}  // namespace
