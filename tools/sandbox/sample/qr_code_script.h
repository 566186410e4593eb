// The script with which the sample receipt draws its QR code, so that it needs no network.
#pragma once

namespace sandbox::sample {

// Fills each <svg data-qr="ASCII text"> before it. It becomes part of a template, so it never has two opening braces
// in a row.
inline constexpr char qrCodeScript[] = R"js(<script>
(() => {
  // Byte mode at error correction level M, for versions 1 to 20: up to 666 characters.
  const blockCounts = [1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16];
  const checkLengths = [10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26];
  const range = length => [...Array(length).keys()];
  const bitsOf = (value, width) => value.toString(2).padStart(width, '0');

  // The value followed by its remainder modulo the generator, lowest bit first.
  function withCheckBits(value, width, generator) {
    const degree = generator.toString(2).length - 1;
    let rest = value << degree;
    for (let shift = width - 1; shift >= 0; --shift)
      if (rest >> (shift + degree)) rest ^= generator << shift;
    return range(width + degree).map(index => (value << degree | rest) >> index & 1);
  }

  // Multiplication in GF(256).
  const times = (a, b) => b && (b & 1 ? a : 0) ^ times(a << 1 ^ (a & 0x80 ? 0x11D : 0), b >> 1);

  function reedSolomon(block, length) {
    let generator = [1];
    for (let root = 1; generator.length <= length; root = times(root, 2))
      generator = [...generator, 0].map((term, index) => term ^ times(generator[index - 1] ?? 0, root));
    const rest = [...block, ...Array(length).fill(0)];
    for (const start of block.keys()) {
      const factor = rest[start];
      generator.forEach((term, index) => rest[start + index] ^= times(term, factor));
    }
    return rest.slice(block.length);
  }

  // The fixed patterns, with null wherever data goes.
  function emptySymbol(version) {
    const size = 17 + 4 * version;
    const rows = range(size).map(() => Array(size).fill(null));
    const put = (x, y, value) => { if (rows[y]?.[x] !== undefined) rows[y][x] = value; };
    const drawRings = (x, y, rings) => {
      const offsets = range(2 * rings.length - 1).map(index => index - rings.length + 1);
      for (const dx of offsets)
        for (const dy of offsets) put(x + dx, y + dy, rings[Math.max(Math.abs(dx), Math.abs(dy))]);
    };
    for (const [x, y] of [[3, 3], [size - 4, 3], [3, size - 4]]) drawRings(x, y, [1, 1, 0, 1, 0]);

    const gaps = Math.floor(version / 7) + 1;
    const step = 2 * Math.ceil((size - 13) / (2 * gaps));
    const centres = version > 1 ? [6, ...range(gaps).map(index => size - 7 - index * step)] : [];
    for (const x of centres)
      for (const y of centres) if (rows[y][x] === null) drawRings(x, y, [1, 0, 1]);
    for (let index = 8; index < size - 8; ++index) rows[6][index] = rows[index][6] = ~index & 1;

    // Level M and the chequered mask are both written as zeros.
    withCheckBits(0, 5, 0x537).forEach((bit, index) => {
      const value = bit ^ 0x5412 >> index & 1;
      put(8, index < 6 ? index : index < 8 ? index + 1 : size - 15 + index, value);
      put(index < 8 ? size - 1 - index : index === 8 ? 7 : 14 - index, 8, value);
    });
    put(8, size - 8, 1);
    if (version >= 7) {
      withCheckBits(version, 6, 0x1F25).forEach((bit, index) => {
        const across = size - 11 + index % 3, down = Math.floor(index / 3);
        rows[down][across] = rows[across][down] = bit;
      });
    }
    return rows;
  }

  // Null when the text does not fit.
  function codewords(text, version, capacity) {
    const blockCount = blockCounts[version - 1], checkLength = checkLengths[version - 1];
    const length = capacity - blockCount * checkLength;
    const bits = '0100' + bitsOf(text.length, version < 10 ? 8 : 16)
      + [...text].map(character => bitsOf(character.charCodeAt(0), 8)).join('') + '0000';
    const data = bits.match(/.{8}/g).map(byte => parseInt(byte, 2));
    if (data.length > length) return null;
    data.push(...range(length - data.length).map(index => index & 1 ? 0x11 : 0xEC));

    const blocks = range(blockCount).map(index => data.splice(0, Math.floor((length + index) / blockCount)));
    const interleaved = lists => range(lists.at(-1).length).flatMap(index => lists.flatMap(list => list[index] ?? []));
    return [...interleaved(blocks), ...interleaved(blocks.map(block => reedSolomon(block, checkLength)))];
  }

  // Data runs from the right in columns two wide, up and down in turn, and steps over the timing column.
  function freeModules(rows) {
    const modules = [];
    for (let right = rows.length - 1, isUp = true; right > 0; right -= right === 8 ? 3 : 2, isUp = !isUp)
      for (const y of isUp ? range(rows.length).reverse() : range(rows.length))
        for (const x of [right, right - 1]) if (rows[y][x] === null) modules.push([x, y]);
    return modules;
  }

  function symbolOf(text) {
    for (let version = 1; version <= blockCounts.length; ++version) {
      const rows = emptySymbol(version), modules = freeModules(rows);
      const bytes = codewords(text, version, modules.length >> 3);
      if (!bytes) continue;
      modules.forEach(([x, y], index) => rows[y][x] = ((bytes[index >> 3] ?? 0) >> (7 - index % 8) ^ ~(x + y)) & 1);
      return rows;
    }
    return [];
  }

  for (const picture of document.querySelectorAll('svg[data-qr]')) {
    const rows = symbolOf(picture.dataset.qr);
    const squares = rows.flatMap((row, y) => row.map((isDark, x) => isDark ? `M${x} ${y}h1v1h-1z` : ''));
    picture.setAttribute('viewBox', `-4 -4 ${rows.length + 8} ${rows.length + 8}`);
    picture.innerHTML = `<path d="${squares.join('')}"/>`;
  }
})();
</script>
)js";

} // namespace sandbox::sample
