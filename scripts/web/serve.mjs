// `make serve`: serves the static site (build-web/site) for trying it in a browser.
//   node serve.mjs SITEDIR [PORT]     HOST (default 127.0.0.1) and PORT (default 8080) also
//                                     come from the environment; port 0 takes a free one.
// Files are streamed from disk, never read whole. The site script writes a brotli (.br) and a
// gzip (.gz) copy beside each file that packs well; the best one the browser accepts is sent.
// ETag and Last-Modified with 304 answers, byte ranges (206) of the plain files, and only
// regular files inside the site folder are served (links that lead out of it are not).
import { createReadStream } from "node:fs";
import { open, realpath } from "node:fs/promises";
import { createServer } from "node:http";
import { constants } from "node:fs";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".json": "application/json", ".png": "image/png", ".jpg": "image/jpeg", ".svg": "image/svg+xml",
  ".txt": "text/plain; charset=utf-8", ".css": "text/css; charset=utf-8", ".ico": "image/x-icon",
};
// Files without an extension beside the page are texts (LICENSE, THIRD_PARTY_NOTICES).
const typeOf = (file) => TYPES[extname(file)] || (extname(file) === "" ? "text/plain; charset=utf-8" : "application/octet-stream");
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];  // in the order of preference

class Refused extends Error {
  constructor(status, text) { super(text); this.status = status; }
}

// Which encodings the request accepts (q=0 refuses one).
function accepted(header) {
  const ok = new Set();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
    if (name && !(q && Number(q[1]) === 0)) ok.add(name);
  }
  return ok;
}

// The one range of `size` bytes a Range header asks for: null for no (or an unusable)
// range, "unsatisfiable" when it lies outside the file.
export function parseRange(header, size) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(String(header || "").trim());
  if (!m || (m[1] === "" && m[2] === "")) return null;
  let start, end;
  if (m[1] === "") {
    const suffix = Number(m[2]);
    if (suffix === 0) return "unsatisfiable";
    start = Math.max(size - suffix, 0);
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === "" ? size - 1 : Math.min(Number(m[2]), size - 1);
    if (m[2] !== "" && Number(m[2]) < start) return null;
  }
  if (start >= size || size === 0) return "unsatisfiable";
  return { start, end };
}

// The real path of a request's file, inside the real site folder, or a refusal.
async function locate(root, pathname) {
  let rel;
  try {
    rel = decodeURIComponent(pathname);
  } catch {
    throw new Refused(400, "bad request");
  }
  if (rel.includes("\0") || rel.includes("\\")) throw new Refused(400, "bad request");
  const parts = rel.split("/").filter((p) => p !== "" && p !== ".");
  if (parts.some((p) => p === "..")) throw new Refused(403, "forbidden");
  if (rel.endsWith("/") || parts.length === 0) parts.push("index.html");
  let real;
  try {
    real = await realpath(join(root, ...parts));
  } catch {
    throw new Refused(404, "not found");
  }
  if (!real.startsWith(root + sep)) throw new Refused(404, "not found");  // a link that leads out
  return real;
}

// Opens a regular file without following a link at its last step; null when there is none.
async function openRegular(file) {
  let handle;
  try {
    handle = await open(file, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
  } catch {
    return null;
  }
  const info = await handle.stat();
  if (!info.isFile()) {
    await handle.close();
    return null;
  }
  return { handle, info };
}

function etagOf(info, coding) {
  return `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${coding ? "-" + coding : ""}"`;
}

function notModified(req, etag, info) {
  const match = req.headers["if-none-match"];
  if (match !== undefined) {
    return match.split(",").some((t) => t.trim() === "*" || t.trim().replace(/^W\//, "") === etag);
  }
  const since = Date.parse(req.headers["if-modified-since"] || "");
  return !Number.isNaN(since) && Math.floor(info.mtimeMs / 1000) * 1000 <= since;
}

async function answer(root, req, res) {
  if (req.method !== "GET" && req.method !== "HEAD") throw new Refused(405, "method not allowed");
  const url = new URL(req.url, "http://site.invalid");
  const file = await locate(root, url.pathname);
  const plain = await openRegular(file);
  if (!plain) throw new Refused(404, "not found");

  // A precompressed copy is taken when the browser accepts it and it is as new as the file;
  // a range is always of the plain file.
  let chosen = plain, coding = null;
  const wanted = req.headers.range ? new Set() : accepted(req.headers["accept-encoding"]);
  for (const [name, suffix] of ENCODINGS) {
    if (!wanted.has(name)) continue;
    const packed = await openRegular(file + suffix);
    if (packed && packed.info.mtimeMs >= plain.info.mtimeMs) {
      chosen = packed;
      coding = name;
      break;
    }
    if (packed) await packed.handle.close();
  }
  if (chosen !== plain) await plain.handle.close();

  const { handle, info } = chosen;
  const etag = etagOf(plain.info, coding);
  const headers = {
    "Content-Type": typeOf(file), "Cache-Control": "no-cache", "Vary": "Accept-Encoding", "ETag": etag,
    "Last-Modified": new Date(plain.info.mtimeMs).toUTCString(), "X-Content-Type-Options": "nosniff",
  };
  if (!coding) headers["Accept-Ranges"] = "bytes";
  if (coding) headers["Content-Encoding"] = coding;

  if (notModified(req, etag, plain.info)) {
    await handle.close();
    res.writeHead(304, headers);
    res.end();
    return;
  }
  let status = 200, start = 0, end = info.size - 1;
  if (req.headers.range) {
    const range = parseRange(req.headers.range, info.size);
    if (range === "unsatisfiable") {
      await handle.close();
      res.writeHead(416, { ...headers, "Content-Range": `bytes */${info.size}` });
      res.end();
      return;
    }
    if (range) {
      status = 206;
      ({ start, end } = range);
      headers["Content-Range"] = `bytes ${start}-${end}/${info.size}`;
    }
  }
  headers["Content-Length"] = Math.max(end - start + 1, 0);
  res.writeHead(status, headers);
  if (req.method === "HEAD" || info.size === 0) {
    await handle.close();
    res.end();
    return;
  }
  // Streamed with back-pressure: a slow client holds one chunk, not the file.
  const stream = createReadStream(null, { fd: handle, start, end, autoClose: true });
  stream.on("error", () => res.destroy());
  res.on("close", () => stream.destroy());
  stream.pipe(res);
}

export function createSiteServer(siteDir) {
  const rootPromise = realpath(resolve(siteDir));
  return createServer((req, res) => {
    rootPromise.then((root) => answer(root, req, res)).catch((e) => {
      if (res.headersSent) return res.destroy();
      const status = e instanceof Refused ? e.status : 500;
      res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", "X-Content-Type-Options": "nosniff" });
      res.end((e instanceof Refused ? e.message : "error") + "\n");
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const root = resolve(process.argv[2] || "build-web/site");
  const port = Number(process.argv[3] ?? process.env.PORT ?? 8080);
  const host = process.env.HOST || "127.0.0.1";
  const server = createSiteServer(root);
  server.listen(port, host, () => {
    const shown = host.includes(":") ? `[${host}]` : host;
    console.log(`Serving ${root} at http://${shown}:${server.address().port}/ (Ctrl-C stops)`);
    if (host !== "127.0.0.1" && host !== "localhost" && host !== "::1") {
      console.log("This port is open to other machines on the network while the server runs.");
    }
  });
}
