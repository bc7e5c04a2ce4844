#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, this process may not write files past the given size: the
// same refusal a full disk gives, for a test to show how a write failing half
// way is met. Child processes started before it are not affected.
class LimiteDeGravacao
{
public:
    explicit LimiteDeGravacao(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_antes);
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_antes;
        limite.rlim_cur = bytes;
        m_ativo = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteDeGravacao()
    {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }
    LimiteDeGravacao(const LimiteDeGravacao &) = delete;
    LimiteDeGravacao &operator=(const LimiteDeGravacao &) = delete;

    bool ativo() const { return m_ativo; }

private:
    rlimit m_antes{};
    void (*m_sinal)(int) = SIG_DFL;
    bool m_ativo = false;
};
