// Drives the built server with the official MCP TypeScript SDK client, the way an agent would:
// initialize with the SDK's own protocol version, ping, list the tools (the SDK validates every
// answer against its schemas), call tools, then close stdin and expect the server to end with
// exit code 0. Exits 77 (skipped) when the SDK is not installed.
//
// usage: node client.mjs <path of vx-mcp>
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const SKIP = 77;

let sdk;
try {
    sdk = {
        ...(await import('@modelcontextprotocol/sdk/client/index.js')),
        ...(await import('@modelcontextprotocol/sdk/client/stdio.js')),
        ...(await import('@modelcontextprotocol/sdk/types.js')),
    };
} catch (error) {
    console.log(`skipped: the MCP SDK is not installed in tests/interop (run setup.sh): ${error.message}`);
    process.exit(SKIP);
}
const { Client, StdioClientTransport, McpError, LATEST_PROTOCOL_VERSION } = sdk;

const executable = process.argv[2];
assert.ok(executable && existsSync(executable), `no server executable at ${executable}`);

const root = mkdtempSync(join(tmpdir(), 'vx-interop-'));
const data = join(root, 'data');
const shared = join(root, 'shared');
const exitFile = join(root, 'exit-code');
mkdirSync(data);
mkdirSync(shared);

// The SDK's transport ends the process without telling how it ended, so a shell in front of the
// server records the server's own exit code once stdin closes.
function transportFor(dataDir, sharedDir) {
    return new StdioClientTransport({
        command: '/bin/sh',
        args: ['-c', '"$0" "$@"; echo $? > "$VX_INTEROP_EXIT"', executable, '--data', dataDir, '--shared', sharedDir],
        env: { ...process.env, VX_INTEROP_EXIT: exitFile },
        stderr: 'inherit',
    });
}

async function waitForExitCode() {
    for (let i = 0; i < 100; ++i) {
        if (existsSync(exitFile)) {
            const text = readFileSync(exitFile, 'utf8').trim();
            if (text !== '') return text;
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return 'none: the server did not end after stdin closed';
}

async function expectRpcError(promise, code, message) {
    try {
        await promise;
    } catch (error) {
        assert.ok(error instanceof McpError, `expected a JSON-RPC error, got ${error}`);
        assert.equal(error.code, code);
        assert.ok(error.message.includes(message), `"${error.message}" should hold "${message}"`);
        return;
    }
    assert.fail(`expected the JSON-RPC error ${code} ${message}`);
}

let passed = 0;
const step = async (name, body) => {
    await body();
    passed += 1;
    console.log(`ok ${passed} - ${name}`);
};

try {
    const client = new Client({ name: 'vx-interop', version: '0' });
    const transport = transportFor(data, shared);

    await step(`initialize with the SDK's protocol version ${LATEST_PROTOCOL_VERSION}`, async () => {
        // The SDK hands the agreed version to a transport that asks for it; stdio does not, so
        // the hook is added here to see what the server answered.
        let agreed;
        transport.setProtocolVersion = (version) => {
            agreed = version;
        };
        await client.connect(transport);
        // 2025-06-18 is the newest version the server speaks: echoed when asked for, and what a
        // newer client (this SDK asks for its own latest) is answered with.
        assert.equal(agreed, '2025-06-18');
        assert.deepEqual(client.getServerVersion(), { name: 'vx', version: '0.140.1' });
        assert.deepEqual(client.getServerCapabilities(), { tools: { listChanged: false } });
        assert.ok(client.getInstructions()?.startsWith("Read-only view of the user's Easy8 (Easy Redmine) work"));
    });

    await step('ping', async () => {
        assert.deepEqual(await client.ping(), {});
    });

    let tools = [];
    await step('tools/list passes the SDK schema', async () => {
        ({ tools } = await client.listTools());
        const names = tools.map((tool) => tool.name);
        assert.equal(names.length, 27);
        assert.equal(new Set(names).size, names.length, 'tool names are unique');
        assert.deepEqual([names[0], names[26]], ['team_stuck', 'withdraw_proposal']);
        for (const tool of tools) assert.equal(tool.inputSchema.type, 'object', tool.name);
    });

    await step('a tool call before Velmora is connected answers the not-connected tool error', async () => {
        const result = await client.callTool({ name: tools[0]?.name ?? 'my_tickets', arguments: {} });
        assert.equal(result.isError, true);
        assert.deepEqual(result.content, [
            { type: 'text', text: 'Velmora is not connected to an Easy8 server. Open Velmora and connect it.' },
        ]);
    });

    await step('once connected, an unknown tool is a JSON-RPC error', async () => {
        writeFileSync(join(shared, 'instance.json'), JSON.stringify({ url: 'https://tickets.example.com', kind: 'redmine' }));
        await expectRpcError(client.callTool({ name: 'no_such_tool', arguments: {} }), -32602, 'Unknown tool: no_such_tool');
    });

    await step('once connected, a tool runs and answers a valid result or tool error', async () => {
        if (tools.length === 0) return;
        const tool = tools.find((t) => t.name === 'my_tickets') ?? tools[0];
        const result = await client.callTool({ name: tool.name, arguments: {} }).catch((error) => {
            // Bad arguments for a tool that needs some are a JSON-RPC error, still a valid answer.
            assert.ok(error instanceof McpError && error.code === -32602, String(error));
            return { content: [] };
        });
        assert.ok(Array.isArray(result.content));
    });

    await step('closing stdin ends the server with exit code 0', async () => {
        await client.close();
        assert.equal(await waitForExitCode(), '0');
    });
    console.log(`${passed} passed, 0 failed`);
} catch (error) {
    console.error(error);
    console.log(`${passed} passed, 1 failed`);
    process.exitCode = 1;
} finally {
    rmSync(root, { recursive: true, force: true });
}
