// The look of the desktop's controls in the design's default style, in CSS. Sizes are the
// design's pixels; the stage is scaled as a whole.
export const kDrawingCss = String.raw`
.tb-root { position: relative; overflow: hidden; width: 100%; background: #efefef; }
.tb-root.tb-presenting { width: 100vw; height: 100vh; background: #000; }
.tb-stage { position: absolute; left: 0; top: 0; transform-origin: 0 0; overflow: hidden;
  background: #efefef; color: #000; }
.tb-stage [hidden] { display: none !important; }
.tb-control { position: absolute; box-sizing: border-box; margin: 0; }
.tb-art { display: block; }
.tb-art > svg { display: block; width: 100%; height: 100%; }
.tb-label { white-space: pre; line-height: normal; padding: 0; background: transparent;
  pointer-events: none; }
.tb-label.tb-centred { display: flex; align-items: center; }
.tb-shape { pointer-events: none; }
.tb-shape.tb-outline { border: 1px solid #000; }
.tb-shape.tb-round { border-radius: 6px; }
.tb-button { padding: 0; border: 1px solid #ababab; border-radius: 2px; color: #000;
  background: linear-gradient(#fefefe, #ededed); white-space: nowrap; overflow: hidden;
  display: flex; align-items: center; justify-content: center; font: inherit; }
.tb-button.tb-control { font-size: inherit; }
.tb-button:active { background: linear-gradient(#dcdcdc, #e6e6e6); }
.tb-bit-button .tb-art { flex: none; pointer-events: none; }
.tb-check { appearance: none; -webkit-appearance: none; width: 20px; height: 17px;
  background: transparent; }
.tb-check::before { content: ""; position: absolute; left: 1px; top: 1px; width: 13px; height: 13px;
  box-sizing: border-box; border: 1px solid #bcbcbc; border-radius: 2px; background: #f9f9f9; }
.tb-check:checked::after { content: ""; position: absolute; left: 4px; top: 3px; width: 4px; height: 7px;
  border: solid #a0a0a0; border-width: 0 2px 2px 0; transform: rotate(40deg); }
.tb-edit { border: 1px solid #ababab; border-radius: 2px; background: #fff; color: #000;
  padding: 0 2px; outline: none; }
.tb-spin { padding-left: 4px; }
.tb-spin::-webkit-inner-spin-button { opacity: 1; }
.tb-scroll-bar { display: flex; align-items: stretch; background: #e6e6e6; }
.tb-scroll-arrow { flex: 0 0 14px; position: relative; background: linear-gradient(#fdfdfd, #efefef);
  border: 1px solid #cfcfcf; box-sizing: border-box; }
.tb-scroll-arrow::after { content: ""; position: absolute; top: 50%; left: 5px; margin-top: -4px;
  border: 4px solid transparent; }
.tb-scroll-left::after { border-right-color: #5c5c5c; left: -1px; }
.tb-scroll-right::after { border-left-color: #5c5c5c; left: 4px; }
.tb-scroll-range { flex: 1 1 0; min-width: 0; width: 0; margin: 0; appearance: none; -webkit-appearance: none;
  background: #e6e6e6; height: 100%; outline: none; }
.tb-scroll-range::-webkit-slider-runnable-track { height: 100%; background: transparent; }
.tb-scroll-range::-webkit-slider-thumb { -webkit-appearance: none; appearance: none;
  width: max(26px, calc((80px - 28px) * var(--tb-handle-share))); height: 40px;
  background: linear-gradient(90deg, #f8f8f8, #f2f2f2); border: 1px solid #cfcfcf; box-sizing: border-box; }
.tb-group-title { position: absolute; left: 0; top: -1px; white-space: pre; line-height: 19px; }
.tb-group-frame { position: absolute; left: 1px; right: 0; top: 19px; bottom: 0; box-sizing: border-box;
  border: 1px solid #d0d0d0; border-right-color: #d7d7d7; border-radius: 2px; pointer-events: none;
  box-shadow: inset 1px 1px 0 #f8f8f8; }
.tb-top-panel { background: #efefef; box-shadow: inset 0 0 0 1px #b8b8b8; }
/* Frames are drawn inside, as shadows: the children are placed from the outer edge. */
.tb-panel { background: #efefef; box-shadow: inset 1px 1px 0 #fff, inset -1px -1px 0 #a0a0a0; }
.tb-caption-panel { display: flex; align-items: center; justify-content: center; white-space: pre; }
.tb-grid { background: #fff; border: 1px solid #b8b8b8; overflow: hidden; }
.tb-grid > table { position: absolute; left: 0; top: 0; border-collapse: separate; border-spacing: 0;
  table-layout: fixed; width: max-content; }
.tb-grid th, .tb-grid td { box-sizing: border-box; padding: 0 1px 0 3px; white-space: pre; overflow: hidden;
  text-align: left; font-weight: normal; }
.tb-grid thead tr { height: var(--tb-heading-h); }
.tb-grid th { vertical-align: middle; padding-left: 2px; background: linear-gradient(#fafafa, #e6e6e6);
  border-right: 1px solid #ababab; border-bottom: 1px solid #ababab; line-height: 1; }
.tb-grid tbody tr { height: var(--tb-row); }
.tb-grid td { height: var(--tb-row); vertical-align: middle; line-height: 1; background: #fff;
  border-right: 1px solid #c7c7c7; border-bottom: 1px solid #c7c7c7; }
.tb-grid td:first-child { background: #efefef; }
.tb-grid thead:not(.tb-spoken-only) + tbody td:first-child { font-size: var(--tb-heading-px); }
.tb-grid td.tb-filled { vertical-align: top; padding-right: 0; line-height: normal; }
.tb-grid .tb-spoken-only { position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip-path: inset(50%); }
.tb-grid .tb-spoken { position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip-path: inset(50%); white-space: nowrap; }
.tb-grid-viewport { position: absolute; left: 0; right: 0; overflow: hidden; }
.tb-grid-viewport.tb-grid-scrolls { overflow-y: scroll; }
.tb-grid-spacer { width: 1px; }
.tb-grid-heading-ground { position: absolute; left: 0; right: 0; top: 0;
  background: linear-gradient(#fafafa, #e6e6e6); }
.tb-grid-viewport::-webkit-scrollbar { width: 14px; }
.tb-grid-viewport::-webkit-scrollbar-track { background: #e6e6e6; box-shadow: inset 1px 0 0 #bcbcbc; }
.tb-grid-viewport::-webkit-scrollbar-thumb { background: #f7f7f7; min-height: 26px;
  box-shadow: inset 1px 0 0 #bcbcbc, inset 0 1px 0 #c2c2c2, inset 0 -1px 0 #bdbdbd; }
.tb-grid-viewport::-webkit-scrollbar-button:single-button { display: block; height: 14px;
  background-color: #f7f7f7; background-repeat: no-repeat; background-position: center;
  box-shadow: inset 1px 0 0 #bcbcbc; }
.tb-grid-viewport::-webkit-scrollbar-button:single-button:vertical:decrement {
  background-image: url("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='7' height='4'%3E%3Cpath d='M0 4L3.5 0L7 4z' fill='%235c5c5c'/%3E%3C/svg%3E"); }
.tb-grid-viewport::-webkit-scrollbar-button:single-button:vertical:increment {
  background-image: url("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='7' height='4'%3E%3Cpath d='M0 0L3.5 4L7 0z' fill='%235c5c5c'/%3E%3C/svg%3E"); }
.tb-ignored { pointer-events: none; }
.tb-root :focus-visible { outline: 2px solid #308cc6; outline-offset: -2px; }
`;
