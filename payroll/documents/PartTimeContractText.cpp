#include "payroll/documents/ContractA4Texts.h"

// CONTRATO DE TRABALHO EM REGIME DE TEMPO PARCIAL (art. 58-A da CLT).
namespace kx::payroll::documentos::textos::tempoParcial {

const char *const Titulo = "CONTRATO DE TRABALHO EM REGIME DE TEMPO PARCIAL";

const char *const Abertura =
    "As partes identificadas acima celebram entre si o presente Contrato de Trabalho em regime de tempo parcial com "
    "base na Consolidação das Leis do Trabalho (CLT).";

const Clausula Terceira{
    "CLÁUSULA TERCEIRA",
    "O empregado prestará seus serviços na sede da empresa, no endereço acima indicado, podendo o empregador "
    "transferi-lo, em caráter definitivo ou provisório, para outra unidade, filial ou estabelecimento situado em "
    "qualquer localidade do estado."};

const Clausula Quarta{
    "CLÁUSULA QUARTA",
    "O presente contrato vigorará por prazo indeterminado, podendo ser rescindido por qualquer das partes mediante "
    "aviso prévio de, no mínimo, 30 (trinta) dias."};

const Clausula Sexta{
    "CLÁUSULA SEXTA",
    "A jornada de trabalho não poderá ser prorrogada, sendo vedada a prestação de horas extras, sob pena de "
    "descaracterização do regime especial de tempo parcial (artigo 59, parágrafo 4º, da CLT)."};

const Clausula Oitava{
    "CLÁUSULA OITAVA",
    "O empregado obriga-se a cumprir as normas legais e o regulamento interno da empresa e a utilizar os equipamentos "
    "de segurança que lhe forem fornecidos."};

const Clausula Nona{
    "CLÁUSULA NONA",
    "Os danos causados pelo empregado poderão ser descontados de sua remuneração, nos termos do parágrafo 1º do "
    "artigo 462 da CLT."};

const char *const DecimaQuarta[3] = {
    "CLÁUSULA DÉCIMA QUARTA -",
    "Os casos omissos serão resolvidos de comum acordo.",
    "Prevalecendo, porém, a discórdia, elegem o foro desta cidade para o fim de dirimir qualquer ação\n"
    "oriunda do presente contrato, ou (onde houver JUIZO ARBITRAL) ",
};

const char *const Encerramento =
    "Por estarem assim, justos e acordados, firmam o presente contrato de trabalho em tempo parcial em 2 (duas) vias "
    "de igual teor, juntamente com 2 (duas) testemunhas.";

} // namespace kx::payroll::documentos::textos::tempoParcial
