#include "payroll/documents/ContractA4Texts.h"

// CONTRATO DE EXPERIÊNCIA DE TRABALHO (art. 443 e 445 da CLT), em folha A4.
namespace kx::payroll::documentos::textos::experiencia {

const char *const Titulo = "CONTRATO DE EXPERIÊNCIA DE TRABALHO";

const char *const Abertura =
    "As partes acima justificadas assinam o presente instrumento particular de Contrato de  Experiência  de  "
    "Trabalho, ficando justo e contratados, mediante as seguintes condições:";

const char *const PrimeiraObrigacoes =
    "Obriga-se o(a) CONTRATADO(A) a cumprir todas as ordens, cartas, avisos ou circulares relativas a essas funções, "
    "sendo que a recusa em executar qualquer destes serviços constituirá falta grave por parte do(a) CONTRATADO(A).";

const Clausula Terceira{
    "CLÁUSULA TERCEIRA",
    "O CONTRATANTE deduzirá do salário do(a) CONTRATADO(A), além dos descontos legais, a importância dos danos por "
    "ele(a) causados por dolo, imprudência, negligência ou imperícia, conforme $1o. do Art.462 da CLT."};

const Clausula Sexta{
    "CLÁUSULA SEXTA",
    "Durante a vigência deste contrato, o CONTRATANTE dispensará ao(à) CONTRATADO(A) o mesmo tratamento dado aos seus "
    "empregados efetivos."};

const Clausula Setima{
    "CLÁUSULA SETIMA",
    "Aplicam-se a este instrumento todas as normas relativas aos contratos por prazo determinado, inclusive quanto à "
    "rescisão antecipada por justa causa, obedecido o disposto no Art. 482 da CLT."};

const Clausula Oitava{
    "CLÁUSULA OITAVA",
    "O referido funcionário(a) foi contratado para prestar serviços em qualquer frente de trabalho que a empresa "
    "tenha contrato dentro do estado, podendo ser transferido a qualquer tempo que seja julgado necessário, para o bom "
    "desempenho do serviço da empresa."};

const char *const Encerramento =
    "E por assim terem justos e contratados, assinam as partes o presente contrato, depois de lido e achado conforme, "
    "em 2(duas) vias de igual teor impressas eletronicamente com as testemunhas abaixo para que produza desde já, seus "
    "legais efeitos.";

const char *const Prorrogacao =
    "Fica este Contrato de Experiencia de Trabalho prorrogado,  de acordo com o dispositivo 445 da CLT, por um novo "
    "periodo de ";

} // namespace kx::payroll::documentos::textos::experiencia
