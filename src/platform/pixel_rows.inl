// The body of each kind of pixel rows, included by pixel_rows.cpp in a namespace that gives it
// the width of its vectors in pixels, kWidth, their Pixels, and its own ways with them: AllZero,
// LoadSome and StoreSome for fewer pixels than a vector holds, Reversed, and LoadPairs, which reads
// the pixels at some places and those to their right. Every other channel is picked out into 16-bit
// lanes, where there is room to multiply. The helpers are always inlined, so that a whole vector's
// loads and stores are of a size known where they are built.

using Lanes = Vector<std::uint16_t, 4 * kWidth>;
using Floats = Vector<float, 4 * kWidth>;
using Ints = Vector<std::int32_t, 4 * kWidth>;

// 0, 1, 2 and on.
constexpr Floats Counting() {
  Floats counting{};
  for (int i = 0; i < kWidth; ++i) counting[i] = static_cast<float>(i);
  return counting;
}

[[gnu::always_inline]] inline Lanes Even(Pixels pixels) { return Lanes(pixels) & 0xff; }
[[gnu::always_inline]] inline Lanes Odd(Pixels pixels) { return Lanes(pixels) >> 8; }
[[gnu::always_inline]] inline Lanes Times(Lanes channel, Lanes factor) {
  return channel * (factor + 1) >> 8;
}
[[gnu::always_inline]] inline Lanes Saturated(Lanes sum) { return (sum | -(sum >> 8)) & 0xff; }
[[gnu::always_inline]] inline Lanes BothHalves(Pixels perPixel) {
  return Lanes(perPixel | perPixel << 16);
}

// Whole vectors, or the first `count` pixels of one at the end of a row.
[[gnu::always_inline]] inline Pixels Load(const std::uint32_t* from, int count) {
  if (count < kWidth) return LoadSome(from, count);
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}
[[gnu::always_inline]] inline void Store(std::uint32_t* to, Pixels pixels, int count) {
  if (count < kWidth) return StoreSome(to, pixels, count);
  std::memcpy(to, &pixels, sizeof pixels);
}

// Tinted pixels, taken apart as Even and Odd take them, over `under`. Where they are all opaque
// nothing shows through, and `under` need not be read.
[[gnu::always_inline]] inline void Over(std::uint32_t* to, int count, Lanes even, Lanes odd) {
  const Pixels alpha = Pixels(odd) >> 16;
  if (AllZero(~alpha & 0xff)) return Store(to, Pixels(even | odd << 8), count);
  const Pixels under = Load(to, count);
  const Lanes left = 255 - BothHalves(alpha);
  Store(to,
        Pixels(Saturated(even + Times(Even(under), left)) | Saturated(odd + Times(Odd(under), left))
                                                                << 8),
        count);
}

[[gnu::always_inline]] inline void BlendSome(std::uint32_t* to, const std::uint32_t* from,
                                             int count, Lanes tintEven, Lanes tintOdd) {
  const Pixels over = Load(from, count);
  if (!AllZero(over)) Over(to, count, Times(Even(over), tintEven), Times(Odd(over), tintOdd));
}

void Blend(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t tint) {
  const Pixels tints = Pixels{} + tint;
  const Lanes tintEven = Even(tints), tintOdd = Odd(tints);
  int at = 0;
  for (; at + kWidth <= count; at += kWidth)
    BlendSome(to + at, from + at, kWidth, tintEven, tintOdd);
  if (at < count) BlendSome(to + at, from + at, count - at, tintEven, tintOdd);
}

void Fill(std::uint32_t* to, int count, std::uint32_t color) {
  const Pixels colors = Pixels{} + color;
  const Lanes even = Even(colors), odd = Odd(colors);
  int at = 0;
  for (; at + kWidth <= count; at += kWidth) Over(to + at, kWidth, even, odd);
  if (at < count) Over(to + at, count - at, even, odd);
}

[[gnu::always_inline]] inline void TintSome(std::uint32_t* pixels, int count, Lanes tintEven,
                                            Lanes tintOdd) {
  const Pixels tinted = Load(pixels, count);
  Store(pixels, Pixels(Times(Even(tinted), tintEven) | Times(Odd(tinted), tintOdd) << 8), count);
}

void Tint(std::uint32_t* pixels, int count, std::uint32_t tint) {
  const Pixels tints = Pixels{} + tint;
  const Lanes tintEven = Even(tints), tintOdd = Odd(tints);
  int at = 0;
  for (; at + kWidth <= count; at += kWidth) TintSome(pixels + at, kWidth, tintEven, tintOdd);
  if (at < count) TintSome(pixels + at, count - at, tintEven, tintOdd);
}

void Reverse(std::uint32_t* to, const std::uint32_t* from, int count) {
  int at = 0;
  for (; at + kWidth <= count; at += kWidth)
    Store(to + at, Reversed(Load(from + count - at - kWidth, kWidth)), kWidth);
  for (; at < count; ++at) to[at] = from[count - 1 - at];
}

// `share` is how much of `b`, out of 256.
[[gnu::always_inline]] inline Pixels Mix(Pixels a, Pixels b, Pixels share) {
  const Lanes ofB = BothHalves(share), ofA = 256 - ofB;
  return Pixels((Even(a) * ofA + Even(b) * ofB) >> 8 | ((Odd(a) * ofA + Odd(b) * ofB) & 0xff00));
}

// Each pixel at `at`, mixed with the one to its right.
[[gnu::always_inline]] inline Pixels MixAcross(const std::uint32_t* pixels, Pixels at,
                                               Pixels share) {
  Pixels left, right;
  LoadPairs(pixels, at, left, right);
  return Mix(left, right, share);
}

// Where along one axis, in 256ths of a pixel from the raster's first, held to the raster.
[[gnu::always_inline]] inline Pixels Along(Floats steps, float from, float by, int first,
                                           int size) {
  const Floats at = (from - 0.5f + steps * by) * 256,
               least = Floats{} + static_cast<float>(first) * 256,
               most = least + static_cast<float>(size - 1) * 256;
  const Floats raised = at > least ? at : least;
  return Pixels(__builtin_convertvector(raised < most ? raised : most, Ints) - first * 256);
}

// The samples at `steps`, of a line that the caller keeps in its own hands, so that what it
// writes cannot change it and its parts stay in registers.
[[gnu::always_inline]] inline Pixels SampleAt(Floats steps, const SampleLine& line) {
  const auto width = static_cast<std::uint32_t>(line.width);
  // A pixel of the last column is mixed as the right of a pair, so that nothing past the row is
  // read; a raster one pixel wide has no pair, and room to read one.
  const std::uint32_t lastColumn = width > 1 ? width - 1 : UINT32_MAX,
                      lastRow = static_cast<std::uint32_t>(line.height - 1);
  const Pixels x = Along(steps, line.startX, line.stepX, line.left, line.width),
               y = Along(steps, line.startY, line.stepY, line.top, line.height);
  const Pixels column = x >> 8, row = y >> 8;
  const Pixels atEdge = Pixels(column >= lastColumn);
  const Pixels left = row * width + column + atEdge, share = (x & 0xff) | (atEdge & 256);
  const Pixels below = left + (Pixels(row < lastRow) & width);
  return Mix(MixAcross(line.pixels, left, share), MixAcross(line.pixels, below, share), y & 0xff);
}

template <bool kTinted, bool kSilhouette>
[[gnu::always_inline]] inline void SampleSome(std::uint32_t* to, int count, Floats steps,
                                              const SampleLine& line, Lanes tintEven,
                                              Lanes tintOdd) {
  Pixels mixed = SampleAt(steps, line);
  if (kSilhouette) mixed = (mixed >> 24) * 0x01010101;
  if (AllZero(mixed)) return;
  if (kTinted) {
    Over(to, count, Times(Even(mixed), tintEven), Times(Odd(mixed), tintOdd));
  } else {
    Over(to, count, Even(mixed), Odd(mixed));
  }
}

template <bool kTinted, bool kSilhouette>
void SampleRow(std::uint32_t* to, int count, const SampleLine& given, std::uint32_t tint) {
  const SampleLine line = given;
  const Pixels tints = Pixels{} + tint;
  const Lanes tintEven = Even(tints), tintOdd = Odd(tints);
  Floats steps = Counting() + static_cast<float>(line.first);
  int at = 0;
  for (; at + kWidth <= count; at += kWidth, steps += kWidth)
    SampleSome<kTinted, kSilhouette>(to + at, kWidth, steps, line, tintEven, tintOdd);
  if (at < count)
    SampleSome<kTinted, kSilhouette>(to + at, count - at, steps, line, tintEven, tintOdd);
}

// Untinted, the tint's multiplications would change nothing.
void Sample(std::uint32_t* to, int count, const SampleLine& line, std::uint32_t tint,
            bool silhouette) {
  if (silhouette) return SampleRow<true, true>(to, count, line, tint);
  if (tint == 0xffffffff) return SampleRow<false, false>(to, count, line, tint);
  SampleRow<true, false>(to, count, line, tint);
}

constexpr PixelRows kRows{kName, Blend, Sample, Fill, Tint, Reverse};
