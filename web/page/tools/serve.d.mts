export interface Served {
  server: import('node:http').Server;
  url: string;
  close(): Promise<void>;
}

export function fileFor(site: string, base: string, requestUrl: string): string | null;

export function startServer(options: {
  site: string;
  port?: number;
  host?: string;
  base?: string;
  onServe?: (file: string, bytes: number) => void;
}): Promise<Served>;
