// The least that a program on SDL can do: a window of the stage's size, painted once. It is what
// footprint.py measures the app against.

#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1024, 600, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_ShowWindow(window);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_Event event{};
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
    SDL_Quit();
}
