// Process entry of the vx-mcp server.
int main() { return 0; }
