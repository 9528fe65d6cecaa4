#include <csignal>
#include <iostream>
#include <limits>

#include "sample_object.hpp"

// An allocation failure of the standard strings ends the run as the
// standard library reports it; nothing else can throw here.
int main() {  // NOLINT(bugprone-exception-escape)
#ifdef SIGPIPE
    // A reader that went away must not end the run with a signal: the
    // stream just fails and the run still exits with 0.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Unsynchronised streams read standard input in blocks, so a long
    // discarded line goes by quickly.
    std::ios::sync_with_stdio(false);

    {
        SampleObject sample;

        sample.Name.set("Dottie Marmoset");
        std::cout << "Name = " << sample.Name.get() << std::endl;

        // Through the base, so both calls reach IDProperty's overrides by
        // the dispatch table.
        valdoran::Property<long>& id = sample.ID;
        id.set(12345678);
        std::cout << "ID = " << id.get() << std::endl;
        std::cout << std::endl;

        std::cout << "Children = " << sample.Children.get() << std::endl;
        std::cout << std::endl;

        sample.Factor.set(1.618034F);

        sample.Secretkey.set("*****");
        std::cout << "Secretkey = " << sample.Secretkey.get() << std::endl;
        std::cout << std::endl;
    }

    std::cout << "HIT [Enter] KEY !! ";
    // The line is discarded, so it is consumed without being stored: memory
    // stays flat however long it is.
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return 0;
}
