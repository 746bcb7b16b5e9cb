// A new player's first run of the browser build in headless Chromium, as a phone: portrait,
// touch only. Consent, splash, menu, a typed profile name (through the page's hidden input),
// the show list, a competition dressed and judged to its results; then the save must survive a
// reload, and once installed the page must start with the server gone. Screenshots go to
// OUTDIR; figures (download size, first frame, frame times, memory) to OUTDIR/figures.json.
//
//   node tests/web/browser_play.mjs SITEDIR OUTDIR
// Needs Debian's chromium (CHROMIUM, default /usr/bin/chromium) and playwright-core
// (PLAYWRIGHT_DIR: a folder whose node_modules holds it).
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || "build-web/site");
const out = resolve(process.argv[3] || "build-web/browser-run");
mkdirSync(out, { recursive: true });
const require = createRequire(join(resolve(process.env.PLAYWRIGHT_DIR || "build-web/npm"), "/"));
const { chromium } = require("playwright-core");

let failures = 0;
function check(what, ok, detail = "") {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
  if (!ok) failures++;
  return ok;
}

// --- the server (the project's own, on a free port) ---
const servers = [];
process.on("exit", () => servers.forEach((p) => p.kill()));  // also when a step throws
function startServer() {
  return new Promise((res, rej) => {
    const p = spawn(process.execPath, [join(here, "../../scripts/web/serve.mjs"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    servers.push(p);
    p.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) res({ proc: p, url: m[0] });
    });
    p.on("exit", (code) => rej(new Error("server stopped: " + code)));
  });
}

const server = await startServer();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
  args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required"],
});
const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
let page = await context.newPage();  // the duel's step below plays on a page of its own
const errors = [];
page.on("pageerror", (e) => errors.push(e.message));
page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });

const driver = async (line) => JSON.parse(await page.evaluate((l) => Module.ccall("dressup_driver", "string", ["string"], [l]), line));
const value = async (address) => (await driver("get " + address)).value;
const scene = async () => (await driver("scene")).value?.name;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    try { if (await test()) return true; } catch { /* the page is still starting */ }
    if (Date.now() > end) {
      const where = await driver("scene").catch(() => ({}));
      return check("waiting for " + what, false, `not within ${seconds} s (scene ${JSON.stringify(where.value)})`);
    }
    await sleep(100);
  }
}
async function locate(address) {
  return JSON.parse(await page.evaluate((a) => Module.ccall("dressup_locate", "string", ["string"], [a]), address));
}
// Taps the middle of what is shown of an object, once it is active on the screen.
async function tap(address, seconds = 30) {
  let spot = null;
  await waitFor(address, async () => {
    const l = await locate(address);
    if (!l.active || !l.rect || l.rect[2] - l.rect[0] < 2 || l.rect[3] - l.rect[1] < 2) return false;
    spot = l.rect;
    return true;
  }, seconds);
  if (!spot) return false;
  const ratio = await page.evaluate(() => canvas.clientWidth / canvas.width);
  await page.touchscreen.tap(((spot[0] + spot[2]) / 2) * ratio, ((spot[1] + spot[3]) / 2) * ratio);
  await sleep(150);
  return true;
}
// A finger moved across the screen (CSS pixels), as a phone sends it.
async function swipe(address, dx, dy, steps = 12) {
  const l = await locate(address);
  if (!check("swipe on " + address, !!(l.active && l.rect))) return;
  const ratio = await page.evaluate(() => canvas.clientWidth / canvas.width);
  const x = ((l.rect[0] + l.rect[2]) / 2) * ratio, y = ((l.rect[1] + l.rect[3]) / 2) * ratio;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  for (let i = 1; i <= steps; i++) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: x + (dx * i) / steps, y: y + (dy * i) / steps }] });
    await sleep(16);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await sleep(600);
}
const cdp = await context.newCDPSession(page);
const shot = (name) => page.screenshot({ path: join(out, name) });
const active = async (address) => (await locate(address)).active === true;
const firstFrame = () => page.waitForFunction(() => window.dressupFirstFrameMs, null, { timeout: 60000 }).then(() =>
  page.evaluate(() => window.dressupFirstFrameMs));
const flush = () => page.evaluate(() => new Promise((r) => Module.dressupPersist((e) => r(String(e || "")))));

// --- figures: the site's size ---
// What a visit downloads: each plain file, or its gzip or brotli copy where the site has one.
const figures = { site: {} };
let raw = 0, packed = 0, brotli = 0;
for (const f of readdirSync(site)) {
  if (!statSync(join(site, f)).isFile() || /\.(br|gz)$/.test(f)) continue;
  const size = (name) => (existsSync(join(site, name)) ? statSync(join(site, name)).size : null);
  const entry = { bytes: size(f), gzip: size(f + ".gz") ?? size(f), brotli: size(f + ".br") ?? size(f) };
  figures.site[f] = entry;
  raw += entry.bytes;
  packed += entry.gzip;
  brotli += entry.brotli;
}
figures.downloadBytes = raw;
figures.downloadGzipBytes = packed;
figures.downloadBrotliBytes = brotli;

// --- saved records another script left in the page's storage, planted before the game starts:
// one whose time is a number (mended), one that is no file at all (set aside) ---
await page.goto(server.url + "robots.txt");
await page.evaluate(() => new Promise((res, rej) => {
  const req = indexedDB.open("/data", 21);
  req.onupgradeneeded = () => req.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false });
  req.onerror = () => rej(req.error);
  req.onsuccess = () => {
    const tx = req.result.transaction(["FILE_DATA"], "readwrite"), store = tx.objectStore("FILE_DATA");
    store.put({ timestamp: 1700000000000, mode: 0o100644, contents: new TextEncoder().encode("kept") }, "/data/foreign.txt");
    store.put({ timestamp: new Date(), mode: "file", contents: "?" }, "/data/broken");
    tx.oncomplete = () => { req.result.close(); res(); };
    tx.onerror = () => rej(tx.error);
  };
}));
// Reads one database's records in the page: { key: value } (values as the page stores them).
const records = (db, storeName) => page.evaluate(([name, storeName]) => new Promise((res, rej) => {
  const req = indexedDB.open(name);
  req.onerror = () => rej(req.error);
  req.onsuccess = () => {
    const all = {};
    if (!req.result.objectStoreNames.contains(storeName)) { req.result.close(); return res(all); }
    const tx = req.result.transaction([storeName], "readonly"), cursor = tx.objectStore(storeName).openCursor();
    cursor.onsuccess = () => {
      const c = cursor.result;
      if (!c) return;
      const v = c.value;
      all[String(c.primaryKey)] = { timeIsDate: v && v.timestamp instanceof Date, key: v && v.key,
        text: v && ArrayBuffer.isView(v.contents) ? new TextDecoder().decode(new Uint8Array(v.contents.buffer, v.contents.byteOffset, v.contents.byteLength)) : null };
      c.continue();
    };
    tx.oncomplete = () => { req.result.close(); res(all); };
  };
}), [db, storeName]);
errors.length = 0;  // the plain page asked for an icon it does not have

// What the loading line says, and the loader's raw figures, on every visit (kept by the page).
await context.addInitScript(() => {
  window.dressupStatusSeen = [];
  let module;
  Object.defineProperty(window, "Module", { configurable: true, get: () => module, set: (m) => {
    module = m;
    const set = m.setStatus;
    if (set && !set.watched) {
      m.setStatus = function (text) {
        set(text);
        window.dressupStatusSeen.push({ raw: text, shown: document.getElementById("status").textContent });
      };
      m.setStatus.watched = true;
    }
  } });
});
async function progressReadsRight(visit) {
  const seen = await page.evaluate(() => window.dressupStatusSeen || []);
  const percents = seen.map((s) => /(\d+) %/.exec(s.shown)).filter(Boolean).map((m) => Number(m[1]));
  const rising = percents.every((p, i) => i === 0 || p >= percents[i - 1]);
  check(`loading progress reads right on the ${visit} visit`, percents.every((p) => p <= 100) && rising,
        `${percents.length} figures, last ${percents.at(-1)} %, raw ${JSON.stringify(seen.filter((s) => /\(/.test(s.raw)).at(-1)?.raw)}`);
}
const notice = async () => { const a = await driver("text /PlayerNotice/Band/Text"); return a.ok ? a.value : ""; };

// --- first run ---
await page.goto(server.url);
figures.firstFrameMs = Math.round(await firstFrame());
check("first frame drawn", figures.firstFrameMs > 0, `${figures.firstFrameMs} ms after navigation`);
await progressReadsRight("first");
{
  const packed = await page.evaluate(() => new TextDecoder().decode(FS.readFile("/THIRD_PARTY_NOTICES")));
  const served = await page.evaluate(() => fetch("THIRD_PARTY_NOTICES").then((r) => r.text()));
  check("the notices are packed with the game and served beside the page", packed.length > 0 && packed === served);
}
check("canvas fills the page in portrait", await page.evaluate(() =>
  canvas.clientWidth === innerWidth && canvas.clientHeight === innerHeight && canvas.width === innerWidth * devicePixelRatio));
await waitFor("consent", () => active("/Canvas/Dialog/Card/Yes"));
{
  const stored = await records("/data", "FILE_DATA"), aside = await records("dressup-set-aside", "records");
  check("a saved record with a number for its time is mended and read", stored["/data/foreign.txt"]?.timeIsDate === true &&
        (await page.evaluate(() => new TextDecoder().decode(FS.readFile("/data/foreign.txt")))) === "kept");
  check("a record that is no file is set aside and removed", !("/data/broken" in stored) &&
        Object.values(aside).some((r) => r.key === "/data/broken"), JSON.stringify(Object.keys(stored)));
  check("nothing is said to the player when the records could be mended", (await notice()) === "", await notice());
}
await shot("01_consent.png");
await tap("/Canvas/Dialog/Card/Yes");
await waitFor("splash", async () => (await scene()) !== "Consent");
await sleep(600);
await shot("02_splash.png");
await waitFor("main menu", () => active("/Canvas/MenuPanel/Play"), 30);
await sleep(800);
await shot("03_menu.png");
check("Exit is hidden in the browser", !(await active("/Canvas/MenuPanel/Exit")));

// The phone's back button closes the settings panel as the back key does, every time, and
// the page stays.
const pageUrl = page.url();
for (const time of ["first", "second"]) {
  await tap("/Canvas/MenuPanel/Settings");
  await waitFor("settings open", () => active("/Canvas/SettingsPanel"), 5);
  await page.evaluate(() => history.back());
  await waitFor("settings closed by the back button", async () => !(await active("/Canvas/SettingsPanel")), 5);
  check(`the back button closes the settings panel (${time} time)`, !(await active("/Canvas/SettingsPanel")) && page.url() === pageUrl);
}

// Profile name typed as on a phone: the field's focus moves the page's focus to its input.
await tap("/Canvas/MenuPanel/TopBar/Avatar");
await tap("/Canvas/ProfilePanel/Card/NameField");
await waitFor("text entry focus", () => page.evaluate(() => document.activeElement && document.activeElement.id === "dressup-text"), 5);
await page.keyboard.type("mia");
await sleep(300);
await page.keyboard.press("Backspace");
await page.keyboard.type("a");
await sleep(300);
await tap("/Canvas/ProfilePanel/Card/Avatar3");
await shot("04_profile.png");
// The browser's storage refuses the next writes: the save's flush must end, tell the player,
// and get through by itself once the storage takes writes again.
await page.evaluate(() => {
  window.realPut = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () { throw new DOMException("The storage is full", "QuotaExceededError"); };
});
await tap("/Canvas/ProfilePanel/Card/Save");
await waitFor("profile saved", async () => (await value("@SaveData.ProfileName")) === "MIA", 5);
await waitFor("the player told", async () => (await notice()).startsWith("Progress cannot be saved in this browser: "), 10);
check("a refused flush tells the player", (await notice()) === "Progress cannot be saved in this browser: The storage is full", await notice());
await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
// Without another flush asked for, the stored files come to match the page's.
const storedAsWritten = async () => {
  const stored = await records("/data", "FILE_DATA");
  const local = await page.evaluate(() => ["/data/prefs.json", "/data/SavedGame.json"].filter((f) => FS.analyzePath(f).exists)
    .map((f) => [f, new TextDecoder().decode(FS.readFile(f))]));
  return local.length > 0 && local.every(([f, text]) => stored[f]?.text === text);
};
await waitFor("the files reach the storage later", storedAsWritten, 30);
check("a later flush stores what was refused, by itself", await storedAsWritten());
check("typed name arrives", (await value("@SaveData.ProfileName")) === "MIA", JSON.stringify(await value("@SaveData.ProfileName")));

// The shows: the list scrolled by a swipe, then a competition.
await tap("/Canvas/MenuPanel/Play");
await waitFor("show selection", () => active("/Canvas/ModeSelection/Competition"), 30);
await sleep(500);
await shot("05_show_selection.png");
await tap("/Canvas/ModeSelection/Competition");
await waitFor("opponent search", () => active("/Canvas/ComparePanel/Card/LetsGo"), 45);
await sleep(500);
await shot("06_opponent.png");
await tap("/Canvas/ComparePanel/Card/LetsGo");
await tap("@FancyDressShow.ballDressList[1].itemBtn", 20);
await tap("/Canvas/GamePanel/Wardrobe/CategoryBar/Content/Cat_Hair");
await tap("@FancyDressShow.hairList[1].itemBtn");
// Categories further along the bar come into view with a swipe.
async function category(name) {
  const address = "/Canvas/GamePanel/Wardrobe/CategoryBar/Content/" + name;
  for (let i = 0; i < 4; i++) {
    const l = await locate(address);
    if (l.active && l.rect && l.rect[2] - l.rect[0] > 40 && l.rect[0] >= 0) break;
    await swipe("/Canvas/GamePanel/Wardrobe/CategoryBar", -250, 0);
  }
  await tap(address);
}
await category("Cat_Bangels");
await tap("@FancyDressShow.BangelsList[0].itemBtn");
await category("Cat_NeckLace");
await tap("@FancyDressShow.neckLaceList[0].itemBtn");
await sleep(600);
await shot("07_dressed.png");
await tap("/Canvas/GamePanel/Ready");

// Frame times while the competition runs (the ad stand-in may come first: it is closed).
await page.evaluate(() => {
  window.frameTimes = [];
  let last = performance.now();
  const step = (t) => { window.frameTimes.push(t - last); last = t; if (window.frameTimes.length < 100000) requestAnimationFrame(step); };
  requestAnimationFrame(step);
});
const adClose = "@TestAdOverlay.closeButton";
for (let i = 0; i < 30; i++) {
  const l = await locate(adClose);
  if (l.active) { await sleep(300); await shot("08_ad.png"); await tap(adClose, 5); break; }
  if (await active("/Canvas/JudgeBand")) break;
  await sleep(200);
}
await sleep(6000);
await shot("09_judging.png");
await waitFor("results", () => active("/Canvas/LevelComplete"), 60);
const times = await page.evaluate(() => window.frameTimes.slice(1));
figures.competitionFrames = times.length;
figures.meanFrameMs = +(times.reduce((a, b) => a + b, 0) / Math.max(times.length, 1)).toFixed(2);
figures.slowestFrameMs = +Math.max(...times).toFixed(1);
await sleep(800);
await shot("10_results.png");
const coins = await value("@SaveData.Coins");
check("competition reached its results", await active("/Canvas/LevelComplete"), `coins ${coins}`);

// The gallery's screenshot is downloaded as a JPEG; sharing, where the browser cannot share
// files (headless Chromium), downloads the picture.
async function downloadOf(address) {
  const next = page.waitForEvent("download", { timeout: 15000 }).catch(() => null);
  await tap(address);
  const d = await next;
  if (!d) return { name: "", bytes: Buffer.alloc(0) };
  const file = join(out, "download-" + d.suggestedFilename());
  await d.saveAs(file);
  return { name: d.suggestedFilename(), bytes: readFileSync(file) };
}
const isJpeg = (b) => b.length > 3 && b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff;
const isPng = (b) => b.length > 8 && b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
const gallery = await downloadOf("/Canvas/LevelComplete/Screenshot");
check("gallery screenshot downloads a JPEG", /^Screenshot_\d+\.jpg$/.test(gallery.name) && isJpeg(gallery.bytes), gallery.name);
await sleep(1500);
const shared = await downloadOf("/Canvas/LevelComplete/Share");
check("share without the Web Share API downloads the picture", shared.name !== "" && (isJpeg(shared.bytes) || isPng(shared.bytes)), shared.name);
// Both pictures are the game's own 1080 x 1920 frame, not the page's canvas with its bars.
function pictureSize(b) {
  if (isPng(b)) return [b.readUInt32BE(16), b.readUInt32BE(20)];
  for (let i = 2; isJpeg(b) && i + 9 < b.length;) {
    if (b[i] !== 0xff) return null;
    const marker = b[i + 1];
    if (marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker)) return [b.readUInt16BE(i + 7), b.readUInt16BE(i + 5)];
    i += 2 + b.readUInt16BE(i + 2);
  }
  return null;
}
for (const [what, picture] of [["gallery", gallery], ["shared", shared]]) {
  const size = pictureSize(picture.bytes);
  check(`the ${what} picture is the game's 1080 x 1920 frame`, JSON.stringify(size) === "[1080,1920]", JSON.stringify(size));
}
await sleep(1000);

// Memory of the page: the game's linear memory and the script heap.
await cdp.send("Performance.enable").catch(() => {});
const metrics = Object.fromEntries((await cdp.send("Performance.getMetrics").catch(() => ({ metrics: [] }))).metrics?.map((m) => [m.name, m.value]) || []);
figures.wasmMemoryMB = +(await page.evaluate(() => Module.HEAPU8.length / 1048576)).toFixed(1);
figures.jsHeapMB = +((metrics.JSHeapUsedSize || 0) / 1048576).toFixed(1);

// --- the save survives a reload ---
await tap("/Canvas/LevelComplete/Menu");
// On the way an interstitial stand-in may be shown: the player closes it.
await waitFor("menu again", async () => {
  if (await active(adClose)) await tap(adClose, 2);
  return active("/Canvas/MenuPanel/Play");
}, 60);
const saved = { coins: await value("@SaveData.Coins"), name: await value("@SaveData.ProfileName") };
check("flushed to the page's storage", (await flush()) === "");
await page.reload();
await firstFrame();
await progressReadsRight("returning");
await waitFor("game started again", async () => (await scene()) !== undefined, 20);
const again = { coins: await value("@SaveData.Coins"), name: await value("@SaveData.ProfileName") };
check("save survives a reload", again.coins === saved.coins && again.name === saved.name, JSON.stringify({ saved, again }));
await waitFor("menu after reload", () => active("/Canvas/MenuPanel/Play"), 40);
await shot("11_menu_after_reload.png");

// A second tab on the same saved files waits: it would write over this one's saves.
const second = await context.newPage();
await second.goto(server.url);
const busy = await second.waitForSelector("#dressup-busy", { timeout: 20000 }).then(() => true).catch(() => false);
check("a second tab says the game is already open and does not start", busy &&
  !(await second.evaluate(() => typeof Module !== "undefined" && Module.calledRun === true)));
await second.close();
check("the first tab still plays", await active("/Canvas/MenuPanel/Play"));

// Links open in a new tab, http and https only (the store answers with a stand-in page:
// this machine has no way out).
await context.route((url) => url.hostname !== "127.0.0.1", (route) =>
  route.fulfill({ status: 200, contentType: "text/html", body: "<title>store</title>store" }));
const popup = context.waitForEvent("page", { timeout: 10000 }).catch(() => null);
await tap("/Canvas/MenuPanel/MoreGames");
const tab = await popup;
if (tab) await tab.waitForURL(/^https?:/, { timeout: 5000 }).catch(() => {});
const tabUrl = tab ? tab.url() : "";
check("a store link opens in a new tab", /^https?:\/\//.test(tabUrl), tabUrl);
if (tab) await tab.close();

// --- installed: starts with the server gone ---
check("service worker active", await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)));
server.proc.kill();
await context.setOffline(true);
await page.reload();
const offlineFrame = await firstFrame().catch(() => 0);
check("starts offline once installed", offlineFrame > 0);
await progressReadsRight("offline");
await waitFor("menu offline", () => active("/Canvas/MenuPanel/Play"), 40);
await shot("12_offline.png");

check("no errors on the page", errors.length === 0, errors.slice(0, 3).join(" | "));

// The mouse is the same pointer: a desktop browser (no touch, landscape: bars at the sides)
// answers the consent with a click.
const desk = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: false });
const deskPage = await desk.newPage();
const deskServer = await startServer();
await deskPage.goto(deskServer.url);
await deskPage.waitForFunction(() => window.dressupFirstFrameMs, null, { timeout: 60000 });
const deskCall = (fn, arg) => deskPage.evaluate(([f, a]) => JSON.parse(Module.ccall(f, "string", ["string"], [a])), [fn, arg]);
let yes = null;
for (let i = 0; i < 100 && !(yes && yes.active); i++) { yes = await deskCall("dressup_locate", "/Canvas/Dialog/Card/Yes"); await sleep(100); }
if (check("consent shown on a desktop page", !!(yes && yes.active && yes.rect))) {
  const ratio = await deskPage.evaluate(() => canvas.clientWidth / canvas.width);
  await deskPage.mouse.click(((yes.rect[0] + yes.rect[2]) / 2) * ratio, ((yes.rect[1] + yes.rect[3]) / 2) * ratio);
  let left = false;
  for (let i = 0; i < 50 && !left; i++) { left = (await deskCall("dressup_driver", "scene")).value.name !== "Consent"; await sleep(100); }
  check("a mouse click answers the consent", left);
  await deskPage.screenshot({ path: join(out, "13_desktop_mouse.png") });
}
deskServer.proc.kill();
await desk.close();
// A browser without WebAssembly, and one without JavaScript, are told so rather than shown
// "Loading..." for ever.
{
  const plainServer = await startServer();
  const noWasm = await browser.newContext();
  await noWasm.addInitScript(() => { delete window.WebAssembly; });
  const p1 = await noWasm.newPage();
  await p1.goto(plainServer.url);
  const said = await p1.waitForSelector(".message", { timeout: 10000 }).then((e) => e.textContent()).catch(() => "");
  check("without WebAssembly the page says so", /needs WebAssembly/.test(said) && !(await p1.evaluate(() => !!document.querySelector('script[src="dressup.js"]'))), said);
  await noWasm.close();
  const noScript = await browser.newContext({ javaScriptEnabled: false });
  const p2 = await noScript.newPage();
  await p2.goto(plainServer.url);
  const text = await p2.evaluate(() => document.body.innerText).catch(() => "");
  check("without JavaScript the page says so", /needs JavaScript/.test(text), text.slice(0, 80));
  await noScript.close();
  plainServer.proc.kill();
}
// A friend's duel opened from a "#duel=" link on a phone of its own: the show's competition
// starts at once against the friend's look and is played to its results, which offer the
// answer.
{
  const code = (await driver('call @LookCodes.Make FancyDressShow [1,-1,-1,-1,-1,2,-1,-1,-1,-1,-1,-1,-1,-1,0] ' +
    '[3,0,0,0,0,0,0,0,0,0,0,0,0,0,0] -1 2 "Ana"')).value;
  check("the page makes a duel code", /^[0-9A-Z-]+$/.test(code || ""), String(code));
  const duelServer = await startServer();
  const duelContext = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page = await duelContext.newPage();
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(duelServer.url + "#duel=" + code);
  await firstFrame();
  await waitFor("the friend's look instead of a search", () => active("/Canvas/ComparePanel/Card/LetsGo"), 45);
  const title = (await driver("text /Canvas/ComparePanel/Card/Title")).value;
  const name = (await driver("text /Canvas/ComparePanel/Card/Number")).value;
  check("a #duel= link opens its show against the friend's look", (await scene()) === "FancyDressShow" &&
        title === "Your friend's look" && name === "Ana", JSON.stringify({ title, name }));
  await sleep(500);
  await shot("14_duel_friend.png");
  await tap("/Canvas/ComparePanel/Card/LetsGo");
  await sleep(1500);
  for (const [category, item] of [["Frock", "FrockList[2]"], ["Hair", "hairList[3]"], ["Bangels", "BangelsList[1]"],
                                  ["NeckLace", "neckLaceList[2]"]]) {
    await driver("press /Canvas/GamePanel/Wardrobe/CategoryBar/Content/Cat_" + category);
    await driver("press @FancyDressShow." + item + ".itemBtn");
  }
  await tap("/Canvas/GamePanel/Ready");
  await waitFor("the duel's results", async () => {
    if (await active(adClose)) await tap(adClose, 2);
    return active("/Canvas/LevelComplete/SendAnswer");
  }, 60);
  await sleep(800);
  await shot("15_duel_results.png");
  check("the duel's results offer the answer", await active("/Canvas/LevelComplete/SendAnswer"));
  await tap("/Canvas/LevelComplete/SendAnswer");
  await waitFor("the answer's code", () => active("/Canvas/Duel/Panel"), 10);
  const answer = (await driver("text /Canvas/Duel/Panel/Card/CodeBox/Code")).value || "";
  check("the answer carries the friend's code", answer.endsWith("." + code), answer);
  await shot("16_duel_answer.png");
  duelServer.proc.kill();
  await duelContext.close();
}
writeFileSync(join(out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
console.log(JSON.stringify({ ...figures, site: undefined }));
await browser.close();
process.exit(failures ? 1 : 0);
