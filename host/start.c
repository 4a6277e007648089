// The release's entry point in place of the C run-time's start files: the
// kernel leaves argc and argv on the stack, the dynamic loader its own
// clean-up in rdx.
#include <stdlib.h>

int main(int argc, char** argv);
int __cxa_atexit(void (*f)(void*), void* arg, void* dso);

__attribute__((used)) static void start_main(long* stack, void (*loader_fini)(void)) {
    __cxa_atexit((void (*)(void*))loader_fini, 0, 0);   // as the C library's own start does
    exit(main((int)stack[0], (char**)(stack + 1)));
}

__asm__(".globl _start\n"
        "_start:\n"
        "  xor %ebp, %ebp\n"
        "  mov %rsp, %rdi\n"
        "  mov %rdx, %rsi\n"
        "  and $-16, %rsp\n"
        "  call start_main\n");
