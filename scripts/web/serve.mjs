// `make serve`: serves the static site on 127.0.0.1 (PORT, default 8080), compressed with gzip
// for browsers that accept it; the compressed copies are made once per file version.
// Usage: node serve.mjs SITEDIR [PORT]
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const root = resolve(process.argv[2] || "build-web/site");
const port = Number(process.argv[3] || process.env.PORT || 8080);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".json": "application/json", ".svg": "image/svg+xml",
};
const gzipped = new Map();  // path -> { mtime, bytes }

const server = createServer(async (req, res) => {
  try {
    const url = new URL(req.url, "http://localhost");
    let rel = normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, "");
    if (rel === "" || rel.endsWith(sep)) rel += "index.html";
    const file = join(root, rel);
    if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error("outside"), { code: "ENOENT" });
    const info = await stat(file);
    if (!info.isFile()) throw Object.assign(new Error("not a file"), { code: "ENOENT" });
    const headers = { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache",
                      "Vary": "Accept-Encoding" };
    let body;
    if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      let hit = gzipped.get(file);
      if (!hit || hit.mtime !== info.mtimeMs) {
        hit = { mtime: info.mtimeMs, bytes: gzipSync(await readFile(file), { level: 9 }) };
        gzipped.set(file, hit);
      }
      body = hit.bytes;
      headers["Content-Encoding"] = "gzip";
    } else {
      body = await readFile(file);
    }
    headers["Content-Length"] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === "HEAD" ? undefined : body);
  } catch (e) {
    res.writeHead(e.code === "ENOENT" ? 404 : 500, { "Content-Type": "text/plain" });
    res.end(e.code === "ENOENT" ? "not found\n" : "error\n");
  }
});
server.listen(port, "127.0.0.1", () => {
  console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
});
