#include "payroll/documents/ContractA4Texts.h"

// TERMO DE COMPROMISSO DE ESTÁGIO (Lei nº 11.788/2008).
namespace kx::payroll::documentos::textos::estagio {

const char *const Titulo = "TERMO DE COMPROMISSO DE ESTÁGIO,";
const char *const SemVinculo = "sem vínculos empregatícios,";

const char *const Abertura =
    "visando o desenvolvimento de atividades conjuntas capazes de propiciar “a promoção da integração ao mercado de "
    "trabalho” e a “formação para o trabalho” de acordo com a Lei nº 11.788 de 25 de Setembro de 2008 e com a Lei nº "
    "9.394 de 20 de Dezembro de 1996 - Lei de Diretrizes e Bases da Educação Nacional, entre si celebram as partes a "
    "seguir nomeadas:";

const char *const Condicoes =
    "As partes acima justificadas assinam o presente Termo de Compromisso regido pelas condições estabelecidas no "
    "Instrumento Jurídico celebrado com a Instituição de Ensino e mediante as seguintes condições:";

const Clausula Primeira{
    "CLÁUSULA PRIMEIRA",
    "O estágio tem por finalidade proporcionar ao(à) estagiário(a) treinamento prático e aperfeiçoamento técnico, "
    "cultural, científico e de relacionamento humano, como complementação do ensino e da aprendizagem, planejado, "
    "executado, acompanhado e avaliado em conformidade com os currículos, programas e calendários escolares."};

const Clausula Quarta{
    "CLÁUSULA QUARTA",
    "O estágio não cria vínculo empregatício de qualquer natureza. O(A) estagiário(a) deverá observar as normas de "
    "segurança e as instruções aplicáveis a terceiros. A CONTRATANTE incluirá o(a) estagiário(a) em apólice de seguro "
    "contra acidentes pessoais, cujo certificado será anexado a este termo após o início do estágio."};

const char *const DeveresContratante[] = {
    "ofertar instalações que tenham condições de proporcionar ao estagiário atividades de aprendizagem social, "
    "profissional e cultural, compatíveis com as competências próprias da atividade profissional;",
    "indicar funcionário de seu quadro de pessoal, com formação ou experiência profissional na área de conhecimento "
    "desenvolvida no curso do estagiário, para orientar e supervisionar até 10 (dez) estagiários simultaneamente;",
    "contratar em favor do estagiário seguro contra acidentes pessoais;",
    "por ocasião do desligamento do estagiário, entregar termo de realização do estágio com indicação resumida das "
    "atividades desenvolvidas, dos períodos e da avaliação de desempenho;",
    "manter à disposição da fiscalização os documentos que comprovem a relação de estágio;",
    "enviar à instituição de ensino, com periodicidade mínima de 6 (seis) meses, relatório de atividades, com vista "
    "obrigatória ao estagiário;",
    "pagar diretamente ao estagiário a bolsa mensal e o auxílio-transporte;",
    "conceder ao estagiário, sempre que o estágio tenha duração igual ou superior a 1 (um) ano, período de recesso de "
    "30 (trinta) dias, remunerado quando o estagiário receber bolsa, e proporcional nos estágios de duração inferior a "
    "1 (um) ano;",
    "cumprir as cláusulas aqui acordadas;",
    "permitir o início das atividades do estagiário somente após a assinatura deste termo e do plano de atividades;",
    "manter o número de estagiários nas seguintes proporções em relação ao quadro de pessoal do estabelecimento:",
};

const char *const Proporcoes[4] = {
    "I – de 1 (um) a 5 (cinco) empregados: 1 (um) estagiário; ",
    "II – de 6 (seis) a 10 (dez) empregados: até 2 (dois) estagiários; ",
    "III – de 11 (onze) a 25 (vinte e cinco) empregados: até 5 (cinco) estagiários; ",
    "IV – acima de 25 (vinte e cinco) empregados: até 20% (vinte por cento) de estagiários. ",
};

const char *const DeveresEstagiario[] = {
    "cumprir a jornada de atividade em estágio definida de comum acordo entre a instituição de ensino, a CONTRATANTE "
    "e o estagiário, compatível com as atividades escolares e que não ultrapasse 6 (seis) horas diárias e 30 (trinta) "
    "horas semanais;",
    "a duração do estágio na mesma CONTRATANTE não poderá exceder 2 (dois) anos, exceto quando se tratar de estagiário "
    "com deficiência;",
    "o estagiário poderá receber bolsa ou outra forma de contraprestação que venha a ser acordada, sendo compulsória a "
    "sua concessão, bem como a do auxílio-transporte, no estágio não obrigatório; a concessão de outros benefícios não "
    "caracteriza vínculo empregatício, e o estagiário poderá contribuir como segurado facultativo da Previdência Social;",
    "é assegurado ao estagiário, sempre que o estágio tenha duração igual ou superior a 1 (um) ano, período de recesso "
    "de 30 (trinta) dias, remunerado quando receber bolsa, e proporcional nos estágios de duração inferior a 1 (um) ano;",
    "aplica-se ao estagiário a legislação relacionada à saúde e segurança no trabalho, sendo sua implementação de "
    "responsabilidade da CONTRATANTE.",
};

const char *const DeveresInstituicao[] = {
    "celebrar termo de compromisso com o educando, ou com seu representante ou assistente legal quando ele for "
    "absoluta ou relativamente incapaz, e com a CONTRATANTE;",
    "avaliar as instalações da CONTRATANTE e sua adequação à formação cultural e profissional do educando;",
    "indicar professor orientador, da área a ser desenvolvida no estágio, como responsável pelo acompanhamento e "
    "avaliação das atividades do estagiário;",
    "exigir do educando a apresentação periódica, em prazo não superior a 6 (seis) meses, de relatório das atividades;",
    "zelar pelo cumprimento do termo de compromisso, reorientando o estagiário para outro local em caso de "
    "descumprimento de suas normas;",
    "elaborar normas complementares e instrumentos de avaliação dos estágios de seus educandos.",
};

const ClausulaItens Quinta{"CLÁUSULA QUINTA",
                           "No desenvolvimento do estagiário ora compromissado, caberá ao CONTRATANTE: ",
                           DeveresContratante, 11};
const ClausulaItens Sexta{"CLÁUSULA SEXTA",
                          "No desenvolvimento do estagiário ora compromissado, caberá ao Estagiário:",
                          DeveresEstagiario, 5};
const ClausulaItens Setima{"CLÁUSULA SETIMA",
                           "No desenvolvimento do estagiário ora compromissado, caberá a INSTITUIÇÃO DE ENSINO:",
                           DeveresInstituicao, 6};

} // namespace kx::payroll::documentos::textos::estagio
