// `make serve`'s server on a small site folder of its own: what it sends for each kind of
// request, what it refuses, and that a big file is streamed rather than held in memory.
//   node --test tests/web/
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, truncateSync, utimesSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";

import { createSiteServer, parseRange } from "../../scripts/web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const serveScript = join(here, "../../scripts/web/serve.mjs");

// The site: a page with both packed copies, a script with only gzip, a plain file, a stale
// brotli copy (older than its file), a folder, and links to inside and outside the site.
const top = mkdtempSync(join(tmpdir(), "serve-test-"));
const site = join(top, "site");
const page = "<!doctype html><title>t</title>" + "dress-up ".repeat(200);
const script = "console.log('x');\n".repeat(100);
const plain = Buffer.from(Array.from({ length: 1000 }, (_, i) => i % 251));
function makeSite() {
  mkdirSync(join(site, "sub"), { recursive: true });
  writeFileSync(join(site, "index.html"), page);
  writeFileSync(join(site, "index.html.br"), brotliCompressSync(page));
  writeFileSync(join(site, "index.html.gz"), gzipSync(page));
  writeFileSync(join(site, "game.js"), script);
  writeFileSync(join(site, "game.js.gz"), gzipSync(script));
  writeFileSync(join(site, "game.wasm"), plain);
  writeFileSync(join(site, "LICENSE"), "MIT\n");
  writeFileSync(join(site, "stale.txt"), "new text");
  writeFileSync(join(site, "stale.txt.br"), brotliCompressSync("old text"));
  const old = new Date(Date.now() - 3600e3);
  utimesSync(join(site, "stale.txt.br"), old, old);
  writeFileSync(join(top, "secret.txt"), "not for the network");
  symlinkSync(join(top, "secret.txt"), join(site, "out.txt"));
  symlinkSync(join(site, "LICENSE"), join(site, "sub", "licence-link"));
}

let server, base;
before(async () => {
  makeSite();
  server = createSiteServer(site);
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  base = `http://127.0.0.1:${server.address().port}`;
});
after(() => {
  server.close();
  rmSync(top, { recursive: true, force: true });
});

// One request; the body is gathered whole (the tests' files are small).
function get(path, headers = {}, method = "GET") {
  return new Promise((res, rej) => {
    const r = request(base + path, { method, headers }, (answer) => {
      const chunks = [];
      answer.on("data", (c) => chunks.push(c));
      answer.on("end", () => res({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks) }));
    });
    r.on("error", rej);
    r.end();
  });
}
// A path as sent, without the client's own clean-up of dots.
function raw(path) {
  return new Promise((res, rej) => {
    const r = request({ host: "127.0.0.1", port: server.address().port, path, method: "GET" }, (answer) => {
      answer.resume();
      answer.on("end", () => res(answer.statusCode));
    });
    r.on("error", rej);
    r.end();
  });
}

describe("encodings", () => {
  const cases = [
    { what: "brotli is chosen over gzip", path: "/", accept: "gzip, deflate, br", coding: "br" },
    { what: "gzip where brotli is not accepted", path: "/index.html", accept: "gzip", coding: "gzip" },
    { what: "brotli refused with q=0", path: "/index.html", accept: "br;q=0, gzip", coding: "gzip" },
    { what: "nothing accepted: the plain file", path: "/index.html", accept: "", coding: undefined },
    { what: "only the copies that exist", path: "/game.js", accept: "br, gzip", coding: "gzip" },
    { what: "a stale copy is never sent", path: "/stale.txt", accept: "br", coding: undefined },
  ];
  for (const c of cases) {
    test(c.what, async () => {
      const r = await get(c.path, { "accept-encoding": c.accept });
      assert.equal(r.status, 200);
      assert.equal(r.headers["content-encoding"], c.coding);
      assert.match(r.headers.vary, /Accept-Encoding/);
      const body = c.coding === "br" ? brotliDecompressSync(r.body) : c.coding === "gzip" ? gunzipSync(r.body) : r.body;
      assert.equal(body.toString(), readFileSync(join(site, c.path === "/" ? "index.html" : c.path.slice(1)), "utf8"));
      assert.equal(Number(r.headers["content-length"]), r.body.length);
    });
  }
});

test("content types", async () => {
  const types = { "/": "text/html; charset=utf-8", "/game.js": "text/javascript; charset=utf-8",
                  "/game.wasm": "application/wasm", "/LICENSE": "text/plain; charset=utf-8" };
  for (const [path, type] of Object.entries(types)) {
    assert.equal((await get(path)).headers["content-type"], type, path);
  }
});

test("ETag and Last-Modified answer 304, per encoding", async () => {
  const first = await get("/index.html", { "accept-encoding": "br" });
  assert.ok(first.headers.etag);
  assert.ok(first.headers["last-modified"]);
  const again = await get("/index.html", { "accept-encoding": "br", "if-none-match": first.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  const otherCoding = await get("/index.html", { "accept-encoding": "gzip", "if-none-match": first.headers.etag });
  assert.equal(otherCoding.status, 200, "the gzip copy is another representation");
  assert.notEqual(otherCoding.headers.etag, first.headers.etag);
  const since = await get("/game.wasm", { "if-modified-since": (await get("/game.wasm")).headers["last-modified"] });
  assert.equal(since.status, 304);
  const stale = await get("/game.wasm", { "if-none-match": '"other"' });
  assert.equal(stale.status, 200);
});

describe("ranges", () => {
  const cases = [
    { range: "bytes=0-9", status: 206, from: 0, to: 9 },
    { range: "bytes=990-", status: 206, from: 990, to: 999 },
    { range: "bytes=-5", status: 206, from: 995, to: 999 },
    { range: "bytes=900-5000", status: 206, from: 900, to: 999 },
    { range: "bytes=1000-", status: 416 },
    { range: "bytes=9-1", status: 200, from: 0, to: 999 },  // unusable: the whole file
    { range: "lines=1-2", status: 200, from: 0, to: 999 },
  ];
  for (const c of cases) {
    test(c.range, async () => {
      const r = await get("/game.wasm", { range: c.range, "accept-encoding": "br, gzip" });
      assert.equal(r.status, c.status);
      assert.equal(r.headers["content-encoding"], undefined, "a range is of the plain file");
      if (c.status === 416) return assert.equal(r.headers["content-range"], "bytes */1000");
      assert.deepEqual(r.body, plain.subarray(c.from, c.to + 1));
      if (c.status === 206) assert.equal(r.headers["content-range"], `bytes ${c.from}-${c.to}/1000`);
    });
  }
  test("the parser alone", () => {
    assert.equal(parseRange("bytes=0-0", 0), "unsatisfiable");
    assert.equal(parseRange("bytes=-0", 10), "unsatisfiable");
    assert.equal(parseRange("bytes=0-1,3-4", 10), null, "several ranges: the whole file");
  });
});

test("nothing outside the site folder, and nothing but files", async () => {
  const refused = {
    "/../secret.txt": [403, 404], "/%2e%2e/secret.txt": [403, 404], "/sub/%2e%2e/%2e%2e/secret.txt": [403, 404],
    "/..%2fsecret.txt": [403], "/out.txt": [404], "/%00": [400], "/sub/": [404], "/sub": [404],
    "/%E0%A4%A": [400], "/missing.js": [404], "/..\\secret.txt": [400, 403, 404],
  };
  for (const [path, statuses] of Object.entries(refused)) {
    const status = await raw(path);
    assert.ok(statuses.includes(status), `${path}: ${status}`);
  }
  const inside = await get("/sub/licence-link");
  assert.equal(inside.status, 200, "a link that stays inside the site is followed");
  assert.equal(inside.body.toString(), "MIT\n");
  assert.equal((await get("/", {}, "POST")).status, 405);
  const head = await get("/game.wasm", {}, "HEAD");
  assert.equal(head.status, 200);
  assert.equal(head.headers["content-length"], "1000");
  assert.equal(head.body.length, 0);
});

// Many clients that read nothing of a big file: a server that read the file per request would
// hold it once per client; a streaming one holds a few chunks each.
test("a big file is streamed: memory stays bounded with slow clients", async () => {
  const bigSite = join(top, "big");
  mkdirSync(bigSite);
  const size = 256 * 1024 * 1024;
  writeFileSync(join(bigSite, "dressup.data"), "");
  truncateSync(join(bigSite, "dressup.data"), size);  // sparse: costs no disk
  const child = spawn(process.execPath, [serveScript, bigSite, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  try {
    const port = await new Promise((res, rej) => {
      child.stdout.on("data", (d) => { const m = /:(\d+)\//.exec(String(d)); if (m) res(Number(m[1])); });
      child.on("exit", (code) => rej(new Error("server stopped: " + code)));
    });
    const rss = () => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${child.pid}/status`, "utf8"))[1]) * 1024;
    const before = rss();
    const clients = [];
    const answers = await Promise.all(Array.from({ length: 6 }, () => new Promise((res, rej) => {
      const r = request({ host: "127.0.0.1", port, path: "/dressup.data" }, (answer) => {
        answer.pause();  // reads nothing more
        res(answer);
      });
      r.on("error", rej);
      clients.push(r);
      r.end();
    })));
    for (const a of answers) assert.equal(Number(a.headers["content-length"]), size);
    await new Promise((r) => setTimeout(r, 500));  // the server fills what the sockets take
    const grown = rss() - before;
    assert.ok(grown < 64 * 1024 * 1024, `the server grew by ${(grown / 1048576).toFixed(1)} MB for 6 x 256 MB`);
    clients.forEach((c) => c.destroy());
  } finally {
    child.kill();
  }
});
