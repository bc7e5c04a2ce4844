#pragma once

// The fixed wording of the A4 contract documents, one file per document, so
// that it can be read and revised apart from the layout: values are inserted
// by the documents around these texts.
namespace kx::payroll::documentos::textos {

struct Clausula
{
    const char *titulo;
    const char *texto;
};

// A clause whose body is an opening sentence and numbered items.
struct ClausulaItens
{
    const char *titulo;
    const char *caput;
    const char *const *itens;
    int quantidade;
};

namespace estagio {
extern const char *const Titulo;
extern const char *const SemVinculo;
extern const char *const Abertura;
extern const char *const Condicoes;
extern const Clausula Primeira;
extern const Clausula Quarta;
extern const ClausulaItens Quinta, Sexta, Setima;
extern const char *const Proporcoes[4]; // under the CONTRATANTE's last duty
} // namespace estagio

namespace tempoParcial {
extern const char *const Titulo;
extern const char *const Abertura;
extern const Clausula Terceira, Quarta, Sexta, Oitava, Nona;
extern const char *const DecimaQuarta[3]; // heading, its sentence, the forum lines
extern const char *const Encerramento;
} // namespace tempoParcial

namespace experiencia {
extern const char *const Titulo;
extern const char *const Abertura;
extern const char *const PrimeiraObrigacoes;
extern const Clausula Terceira, Sexta, Setima, Oitava;
extern const char *const Encerramento;
extern const char *const Prorrogacao; // before the days of the second period
} // namespace experiencia

} // namespace kx::payroll::documentos::textos
