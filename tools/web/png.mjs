// Reads the 8-bit RGB and RGBA PNGs that Chromium's screenshots are, for the web game's checks.
//
//   const image = decodePng(buffer);           // { width, height, pixel(x, y) -> 0xRRGGBB }
//   countColours(buffer, 16) < 16              // a blank or one-colour page
import { inflateSync } from 'node:zlib';

// The image's size and its pixels, undoing each row's filter.
export function decodePng(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const channels = png[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const data = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = new Uint8Array(stride * height);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    row.set(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0, up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
      const predictor = [0, left, up, (left + up) >> 1,
        pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft][filter];
      row[i] = (row[i] + predictor) & 0xff;
    }
    previous = row;
  }
  const pixel = (x, y) => {
    const at = y * stride + x * channels;
    return (pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2];
  };
  return { width, height, pixel };
}

// Distinct colours of the image, counted up to `limit`.
export function countColours(png, limit) {
  const { width, height, pixel } = decodePng(png);
  const colours = new Set();
  for (let y = 0; y < height && colours.size < limit; ++y)
    for (let x = 0; x < width; ++x) colours.add(pixel(x, y));
  return Math.min(colours.size, limit);
}
