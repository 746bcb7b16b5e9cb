// Lighthouse on the built site as `make serve` serves it, once, as a phone: Best practices must
// be 100, SEO at least 95, and the installability audits must pass; Performance and
// Accessibility are reported (OUTDIR/lighthouse.json, and the whole report as HTML).
//   node tests/web/lighthouse.mjs SITEDIR OUTDIR
// Needs Debian's chromium (CHROMIUM, default /usr/bin/chromium) and the lighthouse package
// (LIGHTHOUSE_DIR: a folder whose node_modules holds it).
import { spawn } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const site = resolve(process.argv[2] || "build-web/site");
const out = resolve(process.argv[3] || "build-web/lighthouse");
mkdirSync(out, { recursive: true });
const modules = join(resolve(process.env.LIGHTHOUSE_DIR || "build-web/npm"), "node_modules");
const { default: lighthouse } = await import(pathToFileURL(join(modules, "lighthouse/core/index.js")).href);
const chromeLauncher = await import(pathToFileURL(join(modules, "chrome-launcher/dist/index.js")).href);

const server = spawn(process.execPath, [new URL("../../scripts/web/serve.mjs", import.meta.url).pathname, site, "0"],
                     { stdio: ["ignore", "pipe", "inherit"] });
process.on("exit", () => server.kill());
const url = await new Promise((res, rej) => {
  server.stdout.on("data", (d) => { const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d)); if (m) res(m[0]); });
  server.on("exit", (code) => rej(new Error("server stopped: " + code)));
});

const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROMIUM || "/usr/bin/chromium",
  chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run"],
});
let result;
try {
  result = await lighthouse(url, { port: chrome.port, output: "html", logLevel: "error" }, {
    extends: "lighthouse:default",
    settings: { formFactor: "mobile", onlyCategories: ["performance", "accessibility", "best-practices", "seo", "pwa"] },
  });
} finally {
  await chrome.kill();
}
const { lhr } = result;
writeFileSync(join(out, "report.html"), result.report);

let failures = 0;
function check(what, ok, detail = "") {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
  if (!ok) failures++;
}
const score = (id) => (lhr.categories[id] ? Math.round(lhr.categories[id].score * 100) : null);
const failing = (id) => (lhr.categories[id]?.auditRefs || [])
  .filter((r) => r.weight > 0 && lhr.audits[r.id].score !== null && lhr.audits[r.id].score < 1).map((r) => r.id);
const figures = {
  lighthouse: lhr.lighthouseVersion, chromium: lhr.environment?.hostUserAgent,
  performance: score("performance"), accessibility: score("accessibility"),
  bestPractices: score("best-practices"), seo: score("seo"),
};
check("Best practices 100", figures.bestPractices === 100, `${figures.bestPractices} ${failing("best-practices").join(" ")}`);
check("SEO at least 95", figures.seo >= 95, `${figures.seo} ${failing("seo").join(" ")}`);
// The installability audits this Lighthouse has (their set changed between versions).
for (const id of ["installable-manifest", "service-worker", "maskable-icon", "splash-screen", "themed-omnibox", "viewport"]) {
  const audit = lhr.audits[id];
  if (!audit) continue;
  figures[id] = audit.score;
  check(`installability: ${id}`, audit.score === 1, audit.score === 1 ? "" : JSON.stringify(audit.details?.items?.slice(0, 3) ?? audit.explanation ?? ""));
}
check("the installability audits ran", "installable-manifest" in figures);
writeFileSync(join(out, "lighthouse.json"), JSON.stringify(figures, null, 2) + "\n");
console.log(`Lighthouse ${figures.lighthouse}: performance ${figures.performance}, accessibility ${figures.accessibility}, ` +
            `best practices ${figures.bestPractices}, SEO ${figures.seo}`);
process.exit(failures ? 1 : 0);
