// Writes a brotli (.br) and a gzip (.gz) copy beside each file of the site that packs well,
// for `make serve` (or any server) to send as is, and prints what a visit downloads: the
// plain, gzip and brotli bytes of every file. Both copies are the same bytes for the same file
// (no names or times inside).
//   node compress.mjs SITEDIR
import { createReadStream, createWriteStream, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { pipeline } from "node:stream/promises";
import { constants, createBrotliCompress, createGzip } from "node:zlib";

const site = process.argv[2];
const packs = (name) => /\.(html|js|mjs|wasm|data|webmanifest|json|svg|txt|css)$/.test(name) || !name.includes(".");
const sizes = {};
for (const name of readdirSync(site).sort()) {
  const file = join(site, name);
  if (!statSync(file).isFile() || /\.(br|gz)$/.test(name)) continue;
  const entry = (sizes[name] = { bytes: statSync(file).size, gzip: null, brotli: null });
  if (!packs(name)) continue;
  await pipeline(createReadStream(file), createGzip({ level: 9 }), createWriteStream(file + ".gz"));
  await pipeline(createReadStream(file), createBrotliCompress({ params: {
    [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: entry.bytes,
    [constants.BROTLI_PARAM_LGWIN]: 24 } }), createWriteStream(file + ".br"));
  entry.gzip = statSync(file + ".gz").size;
  entry.brotli = statSync(file + ".br").size;
}
const total = (key) => Object.values(sizes).reduce((s, e) => s + (e[key] ?? e.bytes), 0);
console.log(JSON.stringify({ files: sizes, bytes: total("bytes"), gzip: total("gzip"), brotli: total("brotli") }));
